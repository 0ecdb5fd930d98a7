// Where the drawing lies on the screen, and which of its points a finger means.
#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace kestrane::editor {

/// World units between two grid lines.
inline constexpr double kGridStep = 10;

struct Camera {
    Vec2 position{-120, 150};  ///< The world's origin, in screen points.
    Vec2 zoom{1, 1};

    friend bool operator==(const Camera&, const Camera&) = default;

    Transform transform() const { return Transform::placing(position, 0, zoom); }
    Vec2 to_screen(Vec2 world) const { return transform()(world); }
    Vec2 to_world(Vec2 screen) const;

    /// The world point under a finger: the nearest grid crossing, or without the grid the middle of the screen point.
    Vec2 working_point(Vec2 screen, bool grid) const;
    /// Where lines end and stamps land: the nearest grid crossing, or without the grid the nearest whole screen point.
    Vec2 rounded_point(Vec2 screen, bool grid) const;

    /// "100%"
    std::string zoom_label() const;
};

}  // namespace kestrane::editor
