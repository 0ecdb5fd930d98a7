/*
 * Builds the rider from two tables, one row for each body and one for each joint, with heights
 * measured from the vehicle's centre. All bodies are made before the joints, because a joint
 * refers to two of them. The parts are only stacked upright here; `Rig` moves them into place
 * afterwards.
 */
#include "ride/simulation/rider.h"

#include "ride/simulation/marks.h"

namespace kestrane::ride {
namespace {

/// The upright rider's parts and joints all lie on this line, right of the vehicle's centre.
constexpr double kUprightX = 1.5;

struct PartBody {
    Part part;
    // Down is positive: the head is at -61 and the shins at 15.5.
    double y;
    physics::Material material;
    physics::Filter filter;
};

constexpr physics::Material kFlesh{.density = 1, .friction = 1};
constexpr physics::Material kShin{.density = 1, .friction = 0.1};

// Left and right limbs start in the same place. They can overlap because the masks here, 1 and 5,
// include neither of the rider's categories, 2 and 8.
constexpr PartBody kBodies[] = {
    {Part::head, -61, {.density = 0.004, .friction = 1}, kLightFilter},
    {Part::torso0, -47, {.density = 0.01, .friction = 1}, physics::kTouchesNothing},
    {Part::torsoA, -29.5, kFlesh, kUpperBodyFilter},
    {Part::leftLegA, -4.5, kFlesh, kLightFilter},
    {Part::leftLegB, 15.5, kShin, kLightFilter},
    {Part::rightLegA, -4.5, kFlesh, kLightFilter},
    {Part::rightLegB, 15.5, kShin, kLightFilter},
    {Part::leftArmA, -37, kFlesh, kUpperBodyFilter},
    {Part::leftArmB, -20.5, kFlesh, kUpperBodyFilter},
    {Part::rightArmA, -37, kFlesh, kUpperBodyFilter},
    {Part::rightArmB, -20.5, kFlesh, kUpperBodyFilter},
};

struct PartJoint {
    // `holds` is the part the joint is filed under. It is the first body at the neck but the
    // second at the hips, so it cannot be told from the order.
    Part holds, first, second;
    double y;
    double lower, upper;  ///< degrees
};

// Equal limits lock the head to `torso0`. Knees and elbows exclude 0, so the straight limbs start
// slightly outside their range.
constexpr PartJoint kJoints[] = {
    {Part::head, Part::head, Part::torso0, -47, 0, 0},
    {Part::torso0, Part::torso0, Part::torsoA, -44.5, -2, 2},
    {Part::leftLegA, Part::torsoA, Part::leftLegA, -14.5, -140, 5},
    {Part::rightLegA, Part::torsoA, Part::rightLegA, -14.5, -140, 5},
    {Part::leftLegB, Part::leftLegA, Part::leftLegB, 5.5, 5, 160},
    {Part::rightLegB, Part::rightLegA, Part::rightLegB, 5.5, 5, 160},
    {Part::leftArmA, Part::torsoA, Part::leftArmA, -44.5, -180, 60},
    {Part::rightArmA, Part::torsoA, Part::rightArmA, -44.5, -180, 60},
    {Part::leftArmB, Part::leftArmA, Part::leftArmB, -29.5, -120, -2},
    {Part::rightArmB, Part::rightArmA, Part::rightArmB, -29.5, -120, -2},
};

physics::Geometry geometry_of(Part part) {
    const PartShape& shape = kPartShapes[part];
    if (part == Part::head) return physics::Circle{shape.corner_radius};
    return physics::box(shape.size);
}

}  // namespace

Rider::Rider(physics::World& world, Vec2 centre) {
    for (const PartBody& row : kBodies) {
        bodies[row.part] = world.add_body({.position = centre + Vec2{kUprightX, row.y}},
                                          {geometry_of(row.part), row.material, row.filter});
    }
    for (const PartJoint& row : kJoints) {
        // Pivots are points in the world, so the bodies must still stand where the table put them.
        // With the centre at (100, 200) the neck pivot is at (101.5, 153).
        joints[row.holds] = world.add_pivot(bodies[row.first], bodies[row.second], centre + Vec2{kUprightX, row.y});
        joints[row.holds].set_limits(row.lower, row.upper);
    }
}

}  // namespace kestrane::ride
