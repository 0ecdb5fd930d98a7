// The key focus on tiles that lie in pages of two rows, numbered from 1 page by page and row by row.
#pragma once

#include <functional>
#include <string_view>

namespace kestrane {

struct GridCursor {
    /// The column, counted from 1 across all pages, and the row, 1 or 2.
    int x = 1, y = 1;

    static GridCursor on_tile(int number, int columns_per_page);

    int tile(int columns_per_page) const;
    /// Follows an arrow key, but only onto a tile that exists.
    void move(std::string_view key, int columns_per_page, const std::function<bool(int tile)>& exists);

    friend bool operator==(GridCursor, GridCursor) = default;
};

}  // namespace kestrane
