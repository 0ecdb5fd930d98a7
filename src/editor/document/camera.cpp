/*
 * Converts screen points to world points by undoing the camera's offset and zoom, and rounds them
 * to the grid in world units or to whole points on the screen.
 */
#include "editor/document/camera.h"

#include <fmt/format.h>

namespace kestrane::editor {
namespace {

/// Halves go up, on both sides of zero.
double nearest_multiple(double value, double step) {
    // With a step of 10, -15 gives -10, where `std::round` would lead to -20.
    return step * std::floor(value / step + 0.5);
}

}  // namespace

Vec2 Camera::to_world(Vec2 screen) const {
    return {(screen.x - position.x) / zoom.x, (screen.y - position.y) / zoom.y};
}

Vec2 Camera::working_point(Vec2 screen, bool grid) const {
    return grid ? rounded_point(screen, true) : to_world(screen + Vec2{0.5, 0.5});
}

Vec2 Camera::rounded_point(Vec2 screen, bool grid) const {
    if (grid) {
        const Vec2 world = to_world(screen);
        return {nearest_multiple(world.x, kGridStep), nearest_multiple(world.y, kGridStep)};
    }
    // Rounding comes before the division by the zoom: at zoom 2 an offset of 10.6 becomes 11,
    // which is 5.5 in the world.
    const Vec2 offset = screen - position;
    return {nearest_multiple(offset.x, 1) / zoom.x, nearest_multiple(offset.y, 1) / zoom.y};
}

std::string Camera::zoom_label() const {
    return fmt::format("{:.0f}%", zoom.x * 100);
}

}  // namespace kestrane::editor
