/*
 * Turns the pen's moves into lines of the level. ground_to adds to the level's track and also to
 * ground_, the pen's own record that ground_at searches, so solid pieces and ceilings never count
 * as ground there.
 */
#include "levels/pen.h"

namespace kestrane::levels {
namespace {

/// The file skips a line whose start x is exactly 1.
Vec2 safe(Vec2 point) {
    // Catches a start that rounds to 1.0 at one decimal, so 0.97 becomes 1.1. Only the level's
    // line is shifted; ground_ keeps the exact point.
    if (std::round(point.x * 10) == 10) point.x = 1.1;
    return point;
}

}  // namespace

void Pen::ground_to(Vec2 to) {
    level_.track.push_back({safe(at_), to, look_.ground, look_.thickness, true});
    ground_.emplace_back(at_, to);
    if (under_roof()) {
        const Vec2 up{0, -roof_};
        level_.track.push_back({safe(at_ + up), to + up, look_.rock, look_.thickness, true});
    }
    at_ = to;
}

double Pen::ground_at(double x, double near) const {
    double best = near, best_distance = 1e18;
    for (const auto& [a, b] : ground_) {
        // A nearly vertical piece would divide by almost zero, and one drawn leftwards never
        // matches.
        if (x < a.x || x > b.x || b.x - a.x < 1e-6) continue;
        // On a piece from (0, 100) to (200, 200), x = 50 gives 100 + 100 * 50 / 200 = 125.
        const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        if (std::abs(y - near) < best_distance) best = y, best_distance = std::abs(y - near);
    }
    return best;
}

void Pen::solid(Vec2 from, Vec2 to, std::optional<Color> color, double thickness) {
    level_.track.push_back(
        {safe(from), to, color.value_or(look_.rock), thickness > 0 ? thickness : look_.thickness, true});
}

void Pen::scenery(Vec2 from, Vec2 to, Color color, double thickness) {
    level_.scenery.push_back({safe(from), to, color, thickness, true});
}

void Pen::outline(std::initializer_list<Vec2> points, Color color, double thickness, bool closed) {
    const Vec2* previous = nullptr;
    for (const Vec2& point : points) {
        if (previous) scenery(*previous, point, color, thickness);
        previous = &point;
    }
    // Two points are already joined, so closing them would only repeat the line.
    if (closed && points.size() > 2) scenery(*previous, *points.begin(), color, thickness);
}

}  // namespace kestrane::levels
