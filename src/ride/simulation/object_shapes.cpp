#include "ride/simulation/object_shapes.h"

namespace kestrane::ride {
namespace {

constexpr physics::Material kObjectMaterial{.density = 0.1, .friction = 0.8};
constexpr double kSmallRadius = 15;
constexpr double kBoostRadius = 75;

physics::Polygon regular(int corners, Vec2 radii) {
    physics::Polygon polygon;
    for (int i = 0; i < corners; ++i) {
        const Vec2 unit = Vec2{1, 0}.rotated(360.0 * i / corners);
        polygon.corners.push_back({unit.x * radii.x, unit.y * radii.y});
    }
    return polygon;
}

physics::Geometry geometry_of(Mark mark) {
    switch (mark) {
        case Mark::turbo: return physics::Circle{kBoostRadius};
        case Mark::bomb:
        case Mark::zvezd:
        case Mark::checkpoint: return physics::Circle{kSmallRadius};
        case Mark::grav:
        case Mark::way: return regular(8, {22, 22});
        case Mark::saw: return regular(8, {24, 24});
        case Mark::min: return regular(4, {10, 10});
        case Mark::portal:
        case Mark::portal_exit: return regular(8, {34, 34});
        default: return physics::box({object_size(mark), object_size(mark)});
    }
}

physics::Filter filter_of(Mark mark) {
    if (mark == Mark::way) return {.category = kMeetsMovers, .mask = 0};
    if (mark == Mark::grav) return {.category = 1 | kMeetsMovers};
    return {};
}

}  // namespace

double object_size(Mark mark) {
    switch (mark) {
        case Mark::min: return 20;
        case Mark::gr_on:
        case Mark::gr_off:
        case Mark::checkpoint: return 30;
        case Mark::bomb: return 35;
        case Mark::finish: return 40;
        case Mark::portal:
        case Mark::portal_exit: return 70;
        default: return 50;
    }
}

physics::Fixture object_fixture(Mark mark) {
    return {geometry_of(mark), kObjectMaterial, filter_of(mark), !is_solid_ground(mark)};
}

}  // namespace kestrane::ride
