/*
 * Files boxes in hash maps of square cells, one map per cell size, and takes out those that meet
 * an area. Filing and removal both work out the grid and the cells from the box, so the copy in
 * `boxes_` must not change while the box is filed. A look-up gathers matches from the grids that
 * hold something, drops repeats, cuts the rest to the limit and removes what it returns.
 */
#include "ride/simulation/line_grid.h"

#include <algorithm>
#include <cmath>

namespace kestrane::ride {

void LineGrid::add(const Box& box, int index) {
    if (static_cast<std::size_t>(index) >= boxes_.size()) boxes_.resize(index + 1);
    boxes_[index] = box;
    const int grid = grid_for(box);
    const Cells cells = cells_of(box, grid);
    for (std::int64_t row = cells.top; row <= cells.bottom; ++row) {
        for (std::int64_t column = cells.left; column <= cells.right; ++column) {
            grids_[grid][key_of(column, row)].push_back(index);
        }
    }
    ++filed_[grid];
}

std::vector<int> LineGrid::take_overlapping(const Box& area, int limit) {
    std::vector<int> found;
    for (int grid = 0; grid < kGrids; ++grid) {
        if (filed_[grid] > 0) find_in(grid, area, found);
    }
    // A box that spans two cells is met twice.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // The cut follows sorting and dropping repeats, so the lowest indices are kept and no box
    // counts twice. A negative limit gives nothing.
    if (found.size() > static_cast<std::size_t>(std::max(limit, 0))) found.resize(std::max(limit, 0));
    for (const int index : found) remove(index);
    return found;
}

int LineGrid::grid_for(const Box& box) {
    const double extent = std::max(box.width(), box.height());
    int grid = 0;
    // An extent of 300 exceeds 256 and goes to grid 1 with cells of 2048, while 256 itself stays
    // in grid 0. The last grid takes whatever is larger still.
    for (double cell = kFinestCell; cell < extent && grid < kGrids - 1; cell *= 8) ++grid;
    return grid;
}

LineGrid::Cells LineGrid::cells_of(const Box& box, int grid) {
    const double cell = kFinestCell * std::pow(8, grid);
    // Rounding down keeps cells equally wide across zero: -10 falls in cell -1, where truncation
    // would give 0.
    const auto at = [&](double x) { return static_cast<std::int64_t>(std::floor(x / cell)); };
    return {at(box.left), at(box.top), at(box.right), at(box.bottom)};
}

std::uint64_t LineGrid::key_of(std::int64_t column, std::int64_t row) {
    // Without the 32-bit cast a negative row would be sign-extended over the column's half.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
}

void LineGrid::find_in(int grid, const Box& area, std::vector<int>& found) const {
    const auto collect = [&](const std::vector<int>& indices) {
        for (const int index : indices) {
            if (boxes_[index].overlaps(area)) found.push_back(index);
        }
    };
    const Cells cells = cells_of(area, grid);
    // An area wider than the filled cells is quicker to answer from all of them.
    if (cells.count() > static_cast<std::int64_t>(grids_[grid].size())) {
        for (const auto& [key, indices] : grids_[grid]) collect(indices);
        return;
    }
    for (std::int64_t row = cells.top; row <= cells.bottom; ++row) {
        for (std::int64_t column = cells.left; column <= cells.right; ++column) {
            if (const auto filed = grids_[grid].find(key_of(column, row)); filed != grids_[grid].end()) {
                collect(filed->second);
            }
        }
    }
}

void LineGrid::remove(int index) {
    const int grid = grid_for(boxes_[index]);
    const Cells cells = cells_of(boxes_[index], grid);
    for (std::int64_t row = cells.top; row <= cells.bottom; ++row) {
        for (std::int64_t column = cells.left; column <= cells.right; ++column) {
            const auto filed = grids_[grid].find(key_of(column, row));
            std::erase(filed->second, index);
            // Empty cells go, so that the map's size stays the number of filled cells, which
            // `find_in` compares with.
            if (filed->second.empty()) grids_[grid].erase(filed);
        }
    }
    --filed_[grid];
}

}  // namespace kestrane::ride
