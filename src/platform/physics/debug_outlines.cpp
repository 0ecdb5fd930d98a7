/*
 * Rebuilds a list of line segments from the world's fixture outlines, coloured by body type and
 * half transparent for sensors.
 */
#include "platform/physics/debug_outlines.h"

#include "platform/display/leaves.h"
#include "platform/physics/world.h"

namespace kestrane::physics {
namespace {

constexpr double kThickness = 1;
constexpr double kSensorAlpha = 0.5;

Color color_of(BodyType type) {
    switch (type) {
        case BodyType::fixed: return {0.1, 0.7, 0.2};
        case BodyType::kinematic: return {0.2, 0.4, 0.9};
        case BodyType::dynamic: break;
    }
    return {0.95, 0.5, 0.1};
}

}  // namespace

void draw_outlines(const World& world, const Segments& into) {
    into->segments.clear();
    for (const FixtureOutline& outline : world.outlines()) {
        const Color color = color_of(outline.type).with_alpha(outline.sensor ? kSensorAlpha : 1);
        // Starting at the last corner closes the outline: corners a, b, c give the sides c-a, a-b
        // and b-c. An outline needs at least one corner, as back() on an empty list is undefined.
        Vec2 previous = outline.corners.back();
        for (const Vec2 corner : outline.corners) {
            into->segments.push_back({previous, corner, kThickness, color});
            previous = corner;
        }
    }
}

}  // namespace kestrane::physics
