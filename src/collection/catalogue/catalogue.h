// The 212 collectible items. Each is a card of the collection, and something to wear.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "collection/catalogue/piece.h"
#include "collection/catalogue/unlock.h"

namespace kestrane::collection {

struct Item {
    /// What `c.json` knows it by. Only the nine default vehicle skins share one.
    std::string_view name;
    /// In coins.
    int price = 0;
    Unlock unlock;
    Piece piece;
    /// Whose skin, frame or wheels these are; 0 for the rider's things.
    int vehicle = 0;

    /// Skins are gold cards, all else regular ones.
    bool is_gold() const { return is_skin(piece.category); }
    /// "Stickman" and each vehicle's first skin, which everyone has.
    bool is_default() const { return price == 0; }
};

/// Rider skins, heads, and then the skins, frames and wheels of each vehicle in turn.
std::span<const Item> catalogue();

/// The items of one category, in order. `vehicle` matters only for a vehicle's categories.
std::span<const Item> items_of(Category category, int vehicle = 0);

/// Null when there is none.
const Item* item_named(std::string_view name);

/// What the last `gained` of the player's medal points have unlocked, cheapest first.
std::vector<const Item*> new_cards(int medal_points, int gained);

}  // namespace kestrane::collection
