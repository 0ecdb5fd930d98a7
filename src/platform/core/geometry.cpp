/*
 * Vector, segment and transform maths; Vec2::rotated goes through Transform::placing, so both turn
 * the same way, taking (1, 0) at 90 degrees to about (0, 1).
 */
#include "platform/core/geometry.h"

namespace kestrane {

Vec2 Vec2::normalised() const {
    const double size = length();
    return size > 0 ? *this / size : Vec2{};
}

Vec2 Vec2::rotated(double angle) const {
    return Transform::placing({}, angle)(*this);
}

double distance_to_segment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const double squared_length = dot(along, along);
    // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
    // gives t = 1.3, cut to 1, and distance 5. A segment of no length counts as its start.
    const double t = squared_length > 0 ? std::clamp(dot(point - from, along) / squared_length, 0.0, 1.0) : 0;
    return distance(point, lerp(from, to, t));
}

Transform Transform::placing(Vec2 position, double rotation, Vec2 scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double cos = std::cos(radians(rotation));
    const double sin = std::sin(radians(rotation));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Box Transform::operator()(const Box& box) const {
    // Absolute values add up each side's reach: a 4 by 2 box turned 90 degrees becomes about 2 by
    // 4.
    const Vec2 size{std::abs(x_axis.x) * box.width() + std::abs(y_axis.x) * box.height(),
                    std::abs(x_axis.y) * box.width() + std::abs(y_axis.y) * box.height()};
    return Box::around((*this)(box.centre()), size);
}

Transform Transform::inverse() const {
    const double scale = 1 / cross(x_axis, y_axis);
    Transform result{Vec2{y_axis.y, -x_axis.y} * scale, Vec2{-y_axis.x, x_axis.x} * scale, {}};
    // The result's origin is still zero here, so this call applies only the inverted axes; the
    // inverse must send the old origin back to zero.
    result.origin = -result(origin);
    return result;
}

}  // namespace kestrane
