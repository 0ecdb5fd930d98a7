/*
 * Converts between a tile's number and its column and row, and moves the focus by trying a step
 * and keeping it only if the tile exists.
 */
#include "shell/ui/grid_cursor.h"

#include "shell/ui/keys.h"

namespace kestrane {
namespace {

constexpr int kRows = 2;

}  // namespace

GridCursor GridCursor::on_tile(int number, int columns_per_page) {
    const int row_of_all_pages = (number - 1) / columns_per_page;
    const int page = row_of_all_pages / kRows;
    return {page * columns_per_page + (number - 1) % columns_per_page + 1, row_of_all_pages % kRows + 1};
}

// x already counts one row of each earlier page, so page adds the other. With 3 columns, tile 8 is
// x 5, y 1: page 1, and 5 + 3 * (1 + 1 - 1) = 8.
int GridCursor::tile(int columns_per_page) const {
    const int page = (x - 1) / columns_per_page;
    return x + columns_per_page * (page + y - 1);
}

void GridCursor::move(std::string_view key, int columns_per_page, const std::function<bool(int)>& exists) {
    GridCursor next = *this;
    if (key == keys::left && x > 1) --next.x;
    // Needs no limit, as exists refuses a step too far. With 3 columns, right from x 3 in the top
    // row leads from tile 3 to tile 7 on the next page.
    if (key == keys::right) ++next.x;
    if (key == keys::up) next.y = 1;
    if (key == keys::down) next.y = kRows;
    if (exists(next.tile(columns_per_page))) *this = next;
}

}  // namespace kestrane
