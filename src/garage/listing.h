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
    /// Coins that an unlocked item costs before it can be worn, where items are bought.
    int price = 0;
};

/// How a list treats the items that the player has not collected.
struct ListingRules {
    /// Items that medal points unlock stay a secret until reached; otherwise they show as locked.
    bool hides_medal_locks = true;
    /// An item whose lock is met becomes the player's by being listed; otherwise one with a price is bought.
    bool collects_what_is_met = true;
};

/// An item that medal points unlock stays a secret until it is reached or owned; the others show as locked.
std::vector<Entry> list_entries(collection::Category category, int vehicle, const collection::OwnedCards& owned,
                                const collection::Standing& standing, const ListingRules& rules = {});

std::vector<std::string_view> collected_names(const std::vector<Entry>& entries);

/// Whether a vehicle's skin brings a frame, or wheels, that a custom look can use.
bool skin_brings(collection::Category part, int vehicle, int skin);

/// A frame or wheels that the look's vehicle has no card for, as a file edited by hand may name, reads as the first
/// card's: the first skin's, which every player has.
VehicleLook with_known_parts(VehicleLook look);

}  // namespace kestrane::garage
