// The catalogue's data. A row's place in its table gives the item its number, so new rows go at the end.
#pragma once

#include <span>
#include <string_view>

#include "collection/catalogue/piece.h"
#include "collection/catalogue/unlock.h"

namespace kestrane::collection {

struct ItemRow {
    std::string_view name;
    int price;
    Unlock unlock;
};

struct ItemTable {
    Category category;
    int vehicle;
    std::span<const ItemRow> rows;
};

std::span<const ItemTable> item_tables();

}  // namespace kestrane::collection
