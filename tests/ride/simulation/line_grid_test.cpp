#include "ride/simulation/line_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace kestrane::ride {
namespace {

/// What a look-up must find: every box that overlaps, in index order, taken once.
std::vector<int> take_by_looking_at_all(std::vector<std::optional<Box>>& boxes, const Box& area, int limit) {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(boxes.size()) && static_cast<int>(found.size()) < limit; ++i) {
        if (boxes[i] && boxes[i]->overlaps(area)) {
            found.push_back(i);
            boxes[i].reset();
        }
    }
    return found;
}

TEST(LineGrid, FindsWhatLookingAtEveryBoxWouldFind) {
    // Sizes from a short line to one across the whole world, so that every grid is used.
    constexpr double kSizes[] = {1, 60, 255, 256, 300, 2048, 5000, 40000, 300000, 2e6};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-1e5, 1e5), share(0, 1);
    LineGrid grid;
    std::vector<std::optional<Box>> boxes;
    for (int i = 0; i < 3000; ++i) {
        const double size = kSizes[i % std::size(kSizes)] * share(random);
        const Vec2 from{place(random), place(random)};
        boxes.emplace_back(Box::between(from, from + Vec2{size, size * (share(random) - 0.5)}));
        grid.add(*boxes.back(), i);
    }
    for (int i = 0; i < 400; ++i) {
        const Vec2 corner{place(random), place(random)};
        const Box area = Box::between(corner, corner + Vec2{768, 768});
        const int limit = i % 5 == 0 ? 2 : 1000;
        EXPECT_EQ(grid.take_overlapping(area, limit), take_by_looking_at_all(boxes, area, limit)) << i;
    }
    // A huge area, and then nothing is left twice.
    const Box everything{-3e6, -3e6, 3e6, 3e6};
    EXPECT_EQ(grid.take_overlapping(everything, 10000), take_by_looking_at_all(boxes, everything, 10000));
    EXPECT_TRUE(grid.take_overlapping(everything, 10000).empty());
}

TEST(LineGrid, EdgesThatTouchAcrossACellBorderOverlap) {
    LineGrid grid;
    grid.add({200, 0, 256, 10}, 0);  // ends on the border of the first cell
    grid.add({-10, -10, -1, -1}, 1);
    EXPECT_EQ(grid.take_overlapping({256, 10, 400, 20}, 10), std::vector{0});
    EXPECT_EQ(grid.take_overlapping({-1, -1, 0, 0}, 10), std::vector{1});
}

}  // namespace
}  // namespace kestrane::ride
