#include "platform/physics/outline.h"

#include <limits>
#include <optional>

#include "platform/display/bitmap.h"

namespace kestrane::physics {
namespace {

constexpr double kOpaque = 0.5;
/// With fewer, a small round picture would lose its shape.
constexpr std::size_t kFewestCorners = 8;

/// In pixels: the outer corners of each row's first and last opaque pixel.
std::vector<Vec2> rim_of(const Bitmap& picture) {
    std::vector<Vec2> rim;
    for (int y = 0; y < picture.height; ++y) {
        int left = 0, right = picture.width;
        while (left < right && picture.at(left, y).a < kOpaque) ++left;
        while (left < right && picture.at(right - 1, y).a < kOpaque) --right;
        if (left == right) continue;
        for (const double x : {1.0 * left, 1.0 * right}) rim.insert(rim.end(), {{x, y + 0.0}, {x, y + 1.0}});
    }
    return rim;
}

/// Of the corners beside a side that is too short, the one whose loss takes the least area.
std::optional<std::size_t> least_needed(const std::vector<Vec2>& corners, double coarseness) {
    std::optional<std::size_t> least;
    double least_area = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 in = corners[i] - corners[(i + corners.size() - 1) % corners.size()];
        const Vec2 out = corners[(i + 1) % corners.size()] - corners[i];
        if (std::min(in.length(), out.length()) < coarseness && cross(in, out) < least_area) {
            least = i;
            least_area = cross(in, out);
        }
    }
    return least;
}

}  // namespace

Polygon trace_outline(const Bitmap& picture, Vec2 size, double coarseness) {
    std::vector<Vec2> corners = convex_hull(rim_of(picture));
    for (Vec2& corner : corners) {
        corner = {(corner.x / picture.width - 0.5) * size.x, (corner.y / picture.height - 0.5) * size.y};
    }
    while (corners.size() > kFewestCorners) {
        const auto spare = least_needed(corners, coarseness);
        if (!spare) break;
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(*spare));
    }
    return {corners};
}

}  // namespace kestrane::physics
