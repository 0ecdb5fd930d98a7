#include "ride/simulation/ground.h"

#include "ride/simulation/marks.h"

namespace kestrane::ride {
namespace {

constexpr double kShortestLine = 1;
/// Square-ended lines up to this thickness are mere edges.
constexpr double kThickestEdge = 5;
constexpr physics::Material kLineMaterial{.density = 0.1, .friction = 0.8};

constexpr double kCellSize = 256;
/// Half the monster's length, and the 60 points that a body can travel in a step, with room to spare.
constexpr double kReach = 256;
/// No drawn level comes near this; a hostile file could stall the engine with more.
constexpr int kMostLinesAtOnce = 1000;

/// One rounded end: along the line from its tip, and across it, in thicknesses.
constexpr Vec2 kCapsuleEnd[] = {{0.4, 0.5},    {0.25, 0.45},  {0.05, 0.25}, {0, 0},
                                {0.05, -0.25}, {0.25, -0.45}, {0.4, -0.5}};

physics::Geometry geometry_of(const LevelLine& line) {
    const Vec2 span = line.end - line.start;
    const Vec2 centre = lerp(line.start, line.end, 0.5);
    if (!line.rounded) {
        if (line.thickness <= kThickestEdge) return physics::Edge{line.start, line.end};
        return physics::box({span.length(), line.thickness}, centre, span.angle());
    }
    const Transform place = Transform::placing(centre, span.angle());
    const Vec2 tip{-(span.length() + line.thickness) / 2, 0};
    physics::Loop capsule;
    for (const double side : {1, -1}) {
        for (const Vec2 corner : kCapsuleEnd) capsule.corners.push_back(place((tip + corner * line.thickness) * side));
    }
    return capsule;
}

}  // namespace

bool fits_the_world(const LevelLine& line) {
    return physics::within_world(line.start) && physics::within_world(line.end) && line.thickness > 0 &&
           line.thickness < physics::kWorldLimit;
}

bool is_usable(const LevelLine& line) {
    return fits_the_world(line) && distance(line.start, line.end) >= kShortestLine;
}

Ground::Ground(physics::World& world, const std::vector<LevelLine>& lines)
    : body_(world.add_body({.type = physics::BodyType::fixed, .tag = tag_for(Mark::line)})), lines_(lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LevelLine& line = lines[i];
        if (!is_usable(line)) continue;
        waiting_.add(Box::between(line.start, line.end).grown(line.thickness), static_cast<int>(i));
    }
}

void Ground::prepare_around(Vec2 point) {
    const Vec2 corner = Vec2{std::floor(point.x / kCellSize), std::floor(point.y / kCellSize)} * kCellSize;
    if (!corner.is_finite() || !prepared_cells_.insert({corner.x, corner.y}).second) return;

    const Box reach = Box::between(corner, corner + Vec2{kCellSize, kCellSize}).grown(kReach);
    // In the order of the level, as the physics engine has always met them.
    for (const int line : waiting_.take_overlapping(reach, kMostLinesAtOnce)) {
        body_.add({.geometry = geometry_of(lines_[line]), .material = kLineMaterial, .piece = line});
    }
}

}  // namespace kestrane::ride
