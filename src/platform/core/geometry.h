// Points, boxes and affine transforms. Units are points, y grows downward, angles are degrees clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

constexpr double radians(double angle_in_degrees) {
    return angle_in_degrees * std::numbers::pi / 180;
}

constexpr double degrees(double angle_in_radians) {
    return angle_in_radians * 180 / std::numbers::pi;
}

struct Vec2 {
    double x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    double length() const { return std::sqrt(x * x + y * y); }
    /// Degrees from the positive x axis, -180 to 180.
    double angle() const { return degrees(std::atan2(y, x)); }
    bool is_finite() const { return std::isfinite(x) && std::isfinite(y); }
    /// The same direction at length 1; the zero vector stays zero.
    Vec2 normalised() const;
    Vec2 rotated(double angle) const;
};

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from + (to - from) * t;
}

inline double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

double distance_to_segment(Vec2 point, Vec2 from, Vec2 to);

/// The point of a quadratic Bezier curve at t from 0 to 1.
constexpr Vec2 bezier(Vec2 from, Vec2 control, Vec2 to, double t) {
    return lerp(lerp(from, control, t), lerp(control, to, t), t);
}

/// An axis-aligned box; its edges belong to it.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Box around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }
    static constexpr Box between(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(const Box& o) const {
        return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    constexpr Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    constexpr Box joined(const Box& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    /// Has a negative width or height when the two do not overlap.
    constexpr Box clipped(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
};

/// Maps a point p to origin + x_axis * p.x + y_axis * p.y.
struct Transform {
    Vec2 x_axis{1, 0}, y_axis{0, 1}, origin;

    /// Scales, then rotates, then moves.
    static Transform placing(Vec2 position, double rotation = 0, Vec2 scale = {1, 1});

    constexpr Vec2 operator()(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
    /// The box around the transformed box.
    Box operator()(const Box& box) const;
    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
                (*this)(inner.origin)};
    }
    /// A transform that collapses the plane has no inverse: its result is not finite, and lies in no box.
    Transform inverse() const;
};

}  // namespace kestrane
