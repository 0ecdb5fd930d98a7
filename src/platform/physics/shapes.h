// What a body is made of. Lengths are points in the body's own frame.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"

namespace kestrane::physics {

/// No fixture or body is made farther than this from the origin, in points: single precision gives out beyond it.
inline constexpr double kWorldLimit = 1e6;

struct Circle {
    double radius = 0;
    Vec2 centre;
};

/// The convex hull of its corners, in any order and of any number.
struct Polygon {
    std::vector<Vec2> corners;
};

/// A segment without thickness, solid from both sides.
struct Edge {
    Vec2 from, to;
};

/// A hollow chain, solid from outside. Its corners run clockwise on the screen; the first is not repeated.
struct Loop {
    std::vector<Vec2> corners;
};

using Geometry = std::variant<Circle, Polygon, Edge, Loop>;

/// Two fixtures touch only when each one's mask holds the other's category.
struct Filter {
    std::uint16_t category = 1, mask = 0xffff;
};

inline constexpr Filter kTouchesNothing{.category = 1, .mask = 0};

struct Material {
    double density = 1;  ///< kilograms per square metre
    double friction = 0.3;
    double bounce = 0;
};

struct Fixture {
    Geometry geometry;
    Material material;
    Filter filter;
    bool sensor = false;  ///< reports contacts and stops nothing
    /// Contacts are reported once for a body, however many of its fixtures touch. Fixtures of different pieces count
    /// as different things, so that one body can stand in for thousands.
    int piece = 0;
};

Polygon box(Vec2 size, Vec2 centre = {}, double rotation = 0);

/// Clockwise on the screen, without corners that lie on a side.
std::vector<Vec2> convex_hull(std::vector<Vec2> points);

/// Whether the point is finite and inside the world's limit.
bool within_world(Vec2 point);

}  // namespace kestrane::physics
