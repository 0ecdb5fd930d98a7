/*
 * Flattens the item tables into one list, built on first use and kept until the program ends, and
 * answers lookups on it. Results point into that list, so they stay valid and can be compared by
 * address. The tables' order carries over to the list, and items_of depends on it.
 */
#include "collection/catalogue/catalogue.h"

#include <algorithm>

#include "collection/catalogue/item_tables.h"

namespace kestrane::collection {
namespace {

/// "Stickman" is skin 0, and head 1 is the plain head.
int first_number(Category category) {
    if (category == Category::skin) return kStickmanSkin;
    return category == Category::head ? kPlainPart + 1 : 1;
}

std::vector<Item> list_items() {
    std::vector<Item> items;
    for (const ItemTable& table : item_tables()) {
        int number = first_number(table.category);
        for (const ItemRow& row : table.rows) {
            items.push_back({row.name, row.price, row.unlock, {table.category, number++}, table.vehicle});
        }
    }
    return items;
}

}  // namespace

std::span<const Item> catalogue() {
    static const std::vector<Item> items = list_items();
    return items;
}

std::span<const Item> items_of(Category category, int vehicle) {
    const auto belongs = [&](const Item& item) {
        return item.piece.category == category && (dresses_rider(category) || item.vehicle == vehicle);
    };
    const auto all = catalogue();
    const auto first = std::find_if(all.begin(), all.end(), belongs);
    // Stops at the first item that does not belong, so the items of one category and vehicle must
    // stand side by side. Without a match the span is empty.
    return {first, std::find_if_not(first, all.end(), belongs)};
}

const Item* item_named(std::string_view name) {
    for (const Item& item : catalogue()) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

std::vector<const Item*> new_cards(int medal_points, int gained) {
    std::vector<const Item*> cards;
    // The lower bound of 1 keeps out the default skins, which stand at 0 points. With 12 points, 3
    // of them new, the loop scans 10 to 12 and finds Future, then Bloody trail.
    for (int points = std::max(medal_points - gained + 1, 1); points <= medal_points; ++points) {
        for (const Item& item : catalogue()) {
            if (item.unlock.by_medals() && item.unlock.amount == points) cards.push_back(&item);
        }
    }
    return cards;
}

}  // namespace kestrane::collection
