/*
 * Builds and checks the plain geometry that bodies are made from; each function depends on its
 * arguments alone.
 */
#include "platform/physics/shapes.h"

#include <algorithm>
#include <cmath>

namespace kestrane::physics {

Polygon box(Vec2 size, Vec2 centre, double rotation) {
    const Transform place = Transform::placing(centre, rotation);
    const Vec2 half = size / 2;
    return {{place(-half), place(Vec2{half.x, -half.y}), place(half), place(Vec2{-half.x, half.y})}};
}

std::vector<Vec2> convex_hull(std::vector<Vec2> points) {
    if (points.size() < 3) return points;
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });

    // The upper side from left to right, then the lower side back.
    std::vector<Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = hull.size();
        for (const Vec2 point : points) {
            // Drops the last corner while it makes no clockwise turn. A cross product of 0 goes
            // too, so points on one line leave just the two ends.
            while (hull.size() >= first + 2 && cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // This side's last point is where the other side starts, and would come twice.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull;
}

bool within_world(Vec2 point) {
    // NaN fails the comparisons and so counts as outside.
    return std::abs(point.x) <= kWorldLimit && std::abs(point.y) <= kWorldLimit;
}

}  // namespace kestrane::physics
