/*
 * Turns a kind of track object into its picture, its size and the fixture that the physics gets.
 * Picture, size and geometry are separate switches over `Mark`, each with a default, so a new kind
 * compiles without a case and takes the default answers. Kinds with no circle or outline of their
 * own get a square of `object_size`, so changing that size also changes what they collide with.
 */
#include "ride/simulation/object_shapes.h"

#include <span>

namespace kestrane::ride {
namespace {

constexpr physics::Material kObjectMaterial{.density = 0.1, .friction = 0.8};
constexpr double kSmallRadius = 15;
// Reaches 75 from the centre, though `object_size` shows a boost only 50 wide: it extends 50
// beyond the picture's edge.
constexpr double kBoostRadius = 75;

// Traced from the pictures by `physics::trace_outline` and kept here, so that redrawing a picture cannot change a run.
// A test says when the two have drifted apart.
constexpr Vec2 kChangerOutline[] = {{-23.0, -8.3}, {-15.0, -19.3}, {-2.0, -24.3}, {6.0, -23.7},
                                    {19.3, -15.0}, {23.7, -6.0},   {23.3, 7.3},   {15.0, 19.3},
                                    {7.3, 23.3},   {-6.0, 23.7},   {-15.0, 19.3}, {-23.7, 6.0}};
// Corners are offsets from the object's centre and, with y pointing down, run clockwise as seen.
constexpr Vec2 kWayOutline[] = {{-23.5, -13.0}, {-16.0, -23.0}, {16.0, -23.0}, {23.5, -13.0},
                                {23.5, 13.0},   {18.5, 22.0},   {-13.0, 23.5}, {-22.0, 18.5}};
constexpr Vec2 kSawOutline[] = {{-25.0, -3.7}, {-20.3, -15.0}, {-10.0, -23.3}, {3.7, -25.0},
                                {15.0, -20.3}, {23.3, -10.0},  {25.0, 3.7},    {20.3, 15.0},
                                {10.0, 23.3},  {-3.7, 25.0},   {-15.0, 20.3},  {-23.3, 10.0}};
constexpr Vec2 kMineOutline[] = {{-7.5, -6.8}, {-1.0, -10.0}, {6.8, -7.5}, {10.0, -1.0},
                                 {7.3, 7.0},   {-1.0, 10.0},  {-7.2, 7.0}, {-10.0, 1.0}};
constexpr Vec2 kPortalOutline[] = {{-31.9, -13.2}, {-13.2, -31.9}, {4.3, -34.2}, {21.8, -26.8}, {31.9, -13.2},
                                   {34.2, 4.3},    {21.8, 26.8},   {-4.3, 34.2}, {-26.8, 21.8}, {-34.2, 4.3}};

physics::Polygon polygon(std::span<const Vec2> corners) {
    return {{corners.begin(), corners.end()}};
}

physics::Geometry geometry_of(Mark mark) {
    switch (mark) {
        case Mark::turbo: return physics::Circle{kBoostRadius};
        case Mark::bomb:
        case Mark::zvezd:
        case Mark::checkpoint: return physics::Circle{kSmallRadius};
        case Mark::grav: return polygon(kChangerOutline);
        case Mark::way: return polygon(kWayOutline);
        case Mark::saw: return polygon(kSawOutline);
        case Mark::min: return polygon(kMineOutline);
        case Mark::portal:
        case Mark::portal_exit: return polygon(kPortalOutline);
        default: return physics::box({object_size(mark), object_size(mark)});
    }
}

physics::Filter filter_of(Mark mark) {
    if (mark == Mark::way) return {.category = kMeetsMovers, .mask = 0};
    // The category is 1 | 16 = 17, so a changer matches the rider's masks of 1 and 5 and is also
    // something that movers react to. Its mask stays at the default.
    if (mark == Mark::grav) return {.category = 1 | kMeetsMovers};
    return {};
}

}  // namespace

std::string_view object_picture(Mark mark) {
    switch (mark) {
        case Mark::finish: return "fin.png";
        case Mark::turbo: return "turbo.png";
        case Mark::bomb: return "bomb.png";
        case Mark::zvezd: return "star.png";
        case Mark::checkpoint: return "checkpoint.png";
        case Mark::grav: return "grav.png";
        case Mark::saw: return "saw.png";
        case Mark::min: return "min.png";
        case Mark::portal: return "portal.png";
        // Meant for the portal exit, but a gravity zone or a way marker would get this name too.
        default: return "portal_e.png";
    }
}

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
    // The last flag is false for a bomb or a saw, which are solid ground, and true for such kinds
    // as the mine and the star.
    return {geometry_of(mark), kObjectMaterial, filter_of(mark), !is_solid_ground(mark)};
}

}  // namespace kestrane::ride
