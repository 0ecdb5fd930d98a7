// Which items a tab lists, in which order, and which of them are locked.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "collection/catalogue/catalogue.h"
#include "collection/catalogue/owned_cards.h"

namespace kestrane::garage {

/// The card of the player's own colouring, whose shown name goes through the texts.
inline constexpr std::string_view kCustomName = "Custom";

struct Entry {
    std::string_view name;
    collection::Piece piece;
    /// What the player still lacks. A locked piece can only be tried on.
    std::optional<collection::Unlock> lock;
    /// Being listed makes the card of this name the player's.
    bool collected = false;
};

/// An item that medal points unlock stays a secret until it is reached or owned; the others show as locked.
std::vector<Entry> list_entries(collection::Category category, int vehicle, const collection::OwnedCards& owned,
                                const collection::Standing& standing);

std::vector<std::string_view> collected_names(const std::vector<Entry>& entries);

/// Whether a vehicle's skin brings a frame, or wheels, that a custom look can use.
bool skin_brings(collection::Category part, int vehicle, int skin);

}  // namespace kestrane::garage
