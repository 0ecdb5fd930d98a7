// Boxes filed by where they lie, so that those near a place are found without looking at those far away.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"

namespace kestrane::ride {

/// Each box is filed in the finest of a few grids whose cells are at least as large as the box, so it lies in at most
/// four cells there. A look-up visits a handful of cells in each grid, however many boxes there are.
class LineGrid {
public:
    /// Files a finite box under `index`, a small number that no other box has.
    void add(const Box& box, int index);

    /// Removes and returns, in ascending order, the indices of the first `limit` boxes that overlap `area`.
    std::vector<int> take_overlapping(const Box& area, int limit);

private:
    /// Cells grow eightfold from one grid to the next; the coarsest holds any box within the physics world.
    static constexpr int kGrids = 8;
    static constexpr double kFinestCell = 256;

    struct Cells {
        std::int64_t left, top, right, bottom;
        std::int64_t count() const { return (right - left + 1) * (bottom - top + 1); }
    };
    using Grid = std::unordered_map<std::uint64_t, std::vector<int>>;

    static int grid_for(const Box& box);
    static Cells cells_of(const Box& box, int grid);
    static std::uint64_t key_of(std::int64_t column, std::int64_t row);
    void find_in(int grid, const Box& area, std::vector<int>& found) const;
    void remove(int index);

    std::array<Grid, kGrids> grids_;
    std::array<int, kGrids> filed_{};
    std::vector<Box> boxes_;
};

}  // namespace kestrane::ride
