/*
 * Assembles the rider in one pass of the constructor. A short-lived Builder makes each part as a
 * shape with a body tied to it and records the pair in `parts`. The joints come last, since each
 * needs both of its bodies: first the two at the neck, then hip, knee, shoulder and elbow of
 * either side.
 */
#include "variants/early_game/rider.h"

#include "platform/display/group.h"

namespace kestrane::variants::early {
namespace {

using physics::Body;
using physics::Joint;

constexpr physics::Material kFlesh{.friction = 1};
/// Both meet the level and the wheels; the first also meets its like.
constexpr physics::Filter kMeetsOwnKind{15, 5}, kMeetsNoPart{8, 5};
constexpr double kHeadRadius = 10;
constexpr double kJointFriction = 0.01;

/// Places are given from the rider's origin.
struct Builder {
    physics::World& world;
    Vec2 origin;
    Rider& rider;

    // The body starts where its shape stands, so the shape needs its final place before it is
    // passed in.
    Body add(const Shape& shape, physics::Geometry geometry, physics::Filter filter) const {
        Body body = world.add_body({.position = shape->position}, {std::move(geometry), kFlesh, filter});
        body.tie(shape);
        rider.parts.emplace_back(shape, body);
        return body;
    }

    Body limb(const Group& layer, Vec2 at, Vec2 size, Color color, physics::Filter filter, double corner = 5) const {
        return add(layer->add_rounded_rect(origin + at, size, corner, color), physics::box(size), filter);
    }

    Joint pivot(const Body& first, const Body& second, Vec2 at, double lower, double upper) const {
        Joint joint = world.add_pivot(first, second, origin + at);
        joint.set_limits(lower, upper);
        return joint;
    }

    // A motor that aims at speed 0 with little strength works as a brake: the joint still bends,
    // but loses its swing. Its handle is not kept in the rider, unlike those of hip and shoulder.
    void addFrictionJoint(const Body& first, const Body& second, Vec2 at, double lower, double upper) const {
        pivot(first, second, at, lower, upper).set_motor(0, kJointFriction);
    }

    // Neighbouring limbs overlap around their joint: the thigh reaches from 46.5 to 76.5 and the
    // shin from 70.5 to 100.5, with the knee at 71.5. Hip and shoulder stay unset until `join`.
    Rider::Side side(const Group& layer, Color color, physics::Filter legs) const {
        return {limb(layer, {0, 61.5}, {10, 30}, color, legs), limb(layer, {2, 85.5}, {10, 30}, color, legs),
                limb(layer, {-1, 31}, {10, 25}, color, kMeetsNoPart),
                limb(layer, {-1, 51}, {10, 28}, color, kMeetsNoPart)};
    }

    void join(Rider::Side& side) const {
        side.hip = pivot(rider.torso, side.thigh, {0, 49.5}, -160, 45);
        addFrictionJoint(side.thigh, side.shin, {2, 71.5}, 5, 160);
        side.shoulder = pivot(rider.torso, side.upper_arm, {-1, 18.5}, -180, 5);
        addFrictionJoint(side.upper_arm, side.forearm, {-1, 41}, -90, -2);
    }
};

}  // namespace

Rider::Rider(physics::World& world, const Group& behind, const Group& in_front, Vec2 origin, RiderColors colors) {
    const Builder build{world, origin, *this};
    back = build.side(behind, colors.back, kMeetsNoPart);
    front = build.side(in_front, colors.front, kMeetsOwnKind);
    neck = build.limb(in_front, {0, 15}, {5, 15}, colors.front, kMeetsOwnKind, 0);
    torso = build.limb(in_front, {0, 33.5}, {10, 40}, colors.front, kMeetsNoPart);
    head = build.add(in_front->add_circle(origin + Vec2{0, 5}, kHeadRadius, colors.front), physics::Circle{kHeadRadius},
                     kMeetsOwnKind);

    // Equal limits lock this joint, which sits at the lower edge of the head: 5 + 10 = 15.
    neck_joint = build.pivot(head, neck, {0, 15}, 0, 0);
    build.addFrictionJoint(neck, torso, {0, 18.5}, -2, 2);
    build.join(back);
    build.join(front);
}

}  // namespace kestrane::variants::early
