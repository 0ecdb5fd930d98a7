// Between the blocks of a level file and the editor's items.
#pragma once

#include <vector>

#include "editor/document/item.h"

namespace kestrane::editor {

/// In file order.
std::vector<Item> items_of(const Level& level);

/// Appends an item to its block. A portal without an exit is left out.
void add_to(Level& level, const Item& item);

}  // namespace kestrane::editor
