/*
 * Seats a rider on a vehicle with joints, and undoes that step by step as he loses his seat, his
 * grip or the vehicle a wheel. Construction makes both at the same point, shifts the rider's
 * parts, pins feet, hands and torso to the vehicle, and adds the suspension last. Whether he is
 * seated is not stored apart: it is read from the torso's spring. `pose` and `place` form a pair
 * that reads the whole rig out and sets it back.
 */
#include "ride/simulation/rig.h"

namespace kestrane::ride {
namespace {

/// How the rider is put on one vehicle before the joints pull him together.
struct Seating {
    Vec2 right_shin, left_shin;  ///< from the frame's centre; on the bicycle, from the pedal bar's
    double foot_depth;           ///< the foot's pivot lies this far below the shin's centre
    Placement head;              ///< its shift and turn
    double torso_turn = 0;
    double right_forearm_turn = -145;
};

// Rows stand in the order of the vehicle numbers, which start at 1, so a new row must go where its
// number says. Values left out take the defaults: no turn of the torso, and -145 for the right
// forearm.
constexpr Seating kSeatings[] = {
    {{-8, -14}, {8, -14}, 14, {{-7, 10}, 50}},            // bicycle
    {{-5, 8}, {-5, 8}, 10, {}},                           // motorcycle
    {{-5, 8}, {-5, 8}, 10, {}},                           // ATV
    {{22, -22}, {22, -22}, 12, {{-8, 10}, 50}, 30, -90},  // sled
    {{-6, 7}, {2, 7}, 12, {{8, -4}, 15}, 60, -90},        // scooter
    {{-10, 7}, {-8, 7}, 12, {}},                          // segway
    {{-8, -4}, {-8, -4}, 10, {{-3, 8}, 50}},              // mini bike
    {{-12, 5}, {5, 5}, 12, {{4, 1}, -5}, 0, -30},         // hoverboard
    {{25, 4}, {25, 4}, 10, {{31, 22}, 0}},                // monster
};

constexpr double kLeftForearmTurn = -145;
constexpr Vec2 kHandOnForearm{0, 10};
constexpr Vec2 kSeatOnTorso{0, 13};
constexpr Vec2 kTorsoSpringAnchor{5, 0};
constexpr double kTorsoSpringLength = 0.5;
constexpr physics::Spring kTorsoSpring{.frequency = 7, .damping_ratio = 4};

/// Points sideways.
constexpr double kLongestForkStretch = 45;

Placement placement_of(const physics::Body& body) {
    return {body.position(), body.rotation()};
}

}  // namespace

// `par` must stay declared before the rider and the chassis, since both are built from it.
Rig::Rig(physics::World& world, const VehiclePar& vehicle, Vec2 start)
    : par(vehicle), rider(world, par.frame_position(start)), chassis(world, par, par.frame_position(start)) {
    seat_rider(world);
    chassis.add_suspension(world, par);
}

void Rig::seat_rider(physics::World& world) {
    const Seating& seating = kSeatings[number_of(par.vehicle) - 1];
    const physics::Body& frame = chassis.frameBox;
    const physics::Body& torso = rider[Part::torsoA];
    // The rider's own joints already exist, so moving his parts from here on pulls those joints
    // apart until the simulation closes them. A positive `Torso_x` moves the torso left.
    torso.set_position(torso.position() + Vec2{-par.Torso_x, par.Torso_y});
    rider[Part::head].place(rider[Part::head].position() + seating.head.position, seating.head.rotation);

    const physics::Body& footrest = par.vehicle == Vehicle::bicycle ? chassis.pedalBar : frame;
    const auto pin_foot = [&](Part shin, Vec2 place) {
        rider[shin].set_position(footrest.position() + place);
        // The pivot lies below the shin's new centre: on the sled the shin goes to (22, -22) from
        // the frame and the foot is pinned at (22, -10).
        return world.add_pivot(rider[shin], footrest, rider[shin].position() + Vec2{0, seating.foot_depth});
    };
    feet_ = {pin_foot(Part::rightLegB, seating.right_shin), pin_foot(Part::leftLegB, seating.left_shin)};

    const auto pin_hand = [&](Part forearm, double x, double turn) {
        rider[forearm].set_position(frame.position() + Vec2{x, -par.ArmSelY});
        // Pinned before the forearm is turned, so that the point 10 below its centre becomes the
        // hand. Turned first, another point of the forearm would be held.
        physics::Joint hand = world.add_pivot(frame, rider[forearm], rider[forearm].position() + kHandOnForearm);
        rider[forearm].set_rotation(turn);
        return hand;
    };
    // On the hoverboard the rider holds nothing, and spreads his arms.
    const double right_x = par.vehicle == Vehicle::hoverboard ? -par.ArmSelX : par.ArmSelX;
    hands_ = {pin_hand(Part::leftArmB, par.ArmSelX, kLeftForearmTurn),
              pin_hand(Part::rightArmB, right_x, seating.right_forearm_turn)};

    torsoAPivotP_ = world.add_pivot(torso, frame, torso.position() + kSeatOnTorso);
    torsoAPivot_ = world.add_distance(torso, frame, torso.position(), torso.position() + kTorsoSpringAnchor,
                                      kTorsoSpringLength, kTorsoSpring);
    // Turned last for the same reason as the forearms: seat and spring are fixed to points of the
    // upright torso.
    torso.set_rotation(seating.torso_turn);
}

void Rig::unseat() {
    // Removing the spring, `torsoAPivot_`, is what makes `seated()` false.
    for (const physics::Joint& joint : {feet_[0], feet_[1], torsoAPivot_, torsoAPivotP_}) joint.remove();
}

void Rig::let_go() {
    for (const physics::Joint& hand : hands_) hand.remove();
}

// Can run twice in one ride, as when a rider who has bailed out then dies, so removing a joint
// must be repeatable.
void Rig::dismount() {
    unseat();
    let_go();
}

void Rig::remove_vehicle() {
    dismount();
    // The bodies are switched off but kept, since `pose` still reads them.
    for (const physics::Body& body : chassis.bodies) body.set_active(false);
}

void Rig::lose_wheel(Wheel& wheel) {
    // A segway's wheel keeps its joint and is only marked as lost.
    if (par.vehicle != Vehicle::segway) wheel.pivot.remove();
    wheel.lost = true;
}

void Rig::check_front_fork() {
    const physics::Joint& fork = chassis.front.pivot;
    if (!par.has_suspension() || par.no_podves) return;
    // Only the sideways gap counts, so the fork may travel up and down freely. Anchors at x 100
    // and 146 are 46 apart and cost the wheel; 45 does not.
    if (std::abs(fork.first_anchor().x - fork.second_anchor().x) > kLongestForkStretch) lose_wheel(chassis.front);
}

Pose Rig::pose() const {
    Pose pose{.frame = placement_of(chassis.frameBox),
              .pedal_bar = placement_of(chassis.pedalBar),
              .front_wheel = placement_of(chassis.front.body),
              .rear_wheel = placement_of(chassis.rear.body),
              .front_wheel_lost = chassis.front.lost,
              .rear_wheel_lost = chassis.rear.lost};
    for (const Part part : kParts) pose.parts[part] = placement_of(rider[part]);
    return pose;
}

void Rig::place(const Pose& pose) {
    // Copied before the loop, which moves the frame along with the other bodies.
    const Placement before = placement_of(chassis.frameBox);
    const double turn = pose.frame.rotation - before.rotation;
    for (const physics::Body& body : chassis.bodies) {
        // Carries the chassis over as one rigid piece: after a turn of 90, a body 10 to the right
        // of the frame lies 10 below it.
        body.set_position(pose.frame.position + (body.position() - before.position).rotated(turn));
    }
    for (const physics::Body& mount : chassis.mounts) mount.set_rotation(pose.frame.rotation);
    chassis.sens_skate.set_rotation(pose.frame.rotation);
    chassis.frameBox.set_rotation(pose.frame.rotation);
    chassis.pedalBar.set_rotation(pose.pedal_bar.rotation);
    // The wheels do not keep a fixed place on the frame, so the rigid move is overwritten with
    // their own positions.
    chassis.front.body.set_position(pose.front_wheel.position);
    chassis.rear.body.set_position(pose.rear_wheel.position);
    for (const Part part : kParts) rider[part].place(pose.parts[part].position, pose.parts[part].rotation);
}

}  // namespace kestrane::ride
