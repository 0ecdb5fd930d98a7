// A card: a coloured square in a black frame, with a name above it and a small figure on it.
#pragma once

#include <string_view>

#include "collection/catalogue/catalogue.h"
#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane::collection {

struct Card {
    /// Holds all the rest, with the figure's centre at its origin.
    Group group;
    /// Tinted to mark the card.
    Image frame;
    Image square;
    Text name;
    Group figure;
};

/// A card with an empty figure.
Card add_blank_card(const Group& parent, Vec2 at, std::string_view name, Color square);

/// `outfit` names the vehicle, and gives the plain parts and the custom looks their colours and pictures.
Card add_card(const Group& parent, Vec2 at, std::string_view name, const Piece& piece, const Outfit& outfit);

Card add_card(const Group& parent, Vec2 at, const Item& item);

/// Where a medal-points lock writes its threshold: under the three medals, or on their right with the whole line
/// centred under the padlock.
enum class MedalCaption { under, beside };

/// Darkens the card, and puts a padlock on it with what it takes to open it.
void add_lock_mark(const Card& card, const Unlock& unlock, MedalCaption medal_caption = MedalCaption::under);

}  // namespace kestrane::collection
