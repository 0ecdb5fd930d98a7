/*
 * Each tick turns throttle and lean into wheel torques, motor settings and pushes on the frame and
 * torso, or into limb movements once the rider is off. `tick` first puts the motors back to a
 * default that coasting or braking then overwrites, so the order matters. Torques and forces are
 * given anew each tick, while damping and joint limits stay in place until something sets them
 * again. The deck sensor's callback keeps a count between ticks, and while that is zero the deck
 * gets no push.
 */
#include "ride/simulation/controls.h"

namespace kestrane::ride {
namespace {

// Torques are newton metres, forces newtons, spins degrees per second.

struct WheelTorques {
    double front, rear;
};

constexpr WheelTorques throttle_torques(Vehicle vehicle) {
    if (vehicle == Vehicle::atv) return {9.5, 16};
    return vehicle == Vehicle::monster ? WheelTorques{34.5, 62.5} : WheelTorques{0, 24.5};
}

constexpr WheelTorques reverse_torques(Vehicle vehicle) {
    return vehicle == Vehicle::monster ? WheelTorques{-47.5, -54} : WheelTorques{-13, -16};
}

/// Times the vehicle's `speed`.
constexpr double kTopSpin = 2000;
constexpr double kWheelDrag = 1;
constexpr double kBrakeTorque = 100, kSegwayBrakeTorque = 20;
constexpr double kPedalHoldTorque = 10, kPedalTorque = 1;

/// Divided by the vehicle's `speedPOVOROT`.
constexpr double kLeanImpulse = 35;
/// A lean also pushes across gravity: this much along x under normal gravity, and 1 along y under sideways gravity.
constexpr double kLeanPush = 3;
constexpr double kSegwayForwardTorque = 24.5, kSegwayBackTorque = -13.5;
constexpr Vec2 kSegwayHop{0, -12.5};

// `push_deck` multiplies both forces by `kDeckStrength`: hovering gives 9.2 * 3 = 27.6 N, and
// throttle adds 14 * 3 = 42 N.
constexpr double kHoverForce = 9.2, kDeckThrust = 14, kDeckBrakeDamping = 10;
/// Without it the deck's forces are less than half of the weight that they are to lift.
constexpr double kDeckStrength = 3;

constexpr double torso_lean_torque(Vehicle vehicle) {
    if (vehicle == Vehicle::mini_bike || vehicle == Vehicle::monster) return 0;
    return vehicle == Vehicle::segway ? 0.2 : 1.2;
}

/// The spins that an input gives the limbs of a rider who has come off.
struct Swing {
    double upper_arms, forearms, thighs, shins;
};
constexpr Swing kCurlUp{800, -200, -500, -200};
constexpr Swing kStretchOut{-1000, 400, 500, -200};
constexpr Swing kArchBack{-700, -800, 500, 200};
constexpr Swing kDive{-800, 100, 500, -200};
constexpr double kLooseTorsoTorque = 0.6;

// Sets the spins outright instead of adding torque, so of two swings in one tick the later wins:
// `move_limbs` calls the lean's last, and it replaces the throttle's.
void swing(const Rider& rider, const Swing& spins) {
    const auto spin = [&](Part left, Part right, double speed) {
        rider[left].set_angular_velocity(speed);
        rider[right].set_angular_velocity(speed);
    };
    spin(Part::leftArmA, Part::rightArmA, spins.upper_arms);
    spin(Part::leftArmB, Part::rightArmB, spins.forearms);
    spin(Part::leftLegA, Part::rightLegA, spins.thighs);
    spin(Part::leftLegB, Part::rightLegB, spins.shins);
}

struct Limits {
    double lower, upper;
};

void limit(const Rider& rider, Part left, Part right, Limits limits) {
    for (const Part part : {left, right}) rider.joints[part].set_limits(limits.lower, limits.upper);
}

void apply(const Chassis& chassis, WheelTorques torques) {
    chassis.front.body.apply_torque(torques.front);
    chassis.rear.body.apply_torque(torques.rear);
}

}  // namespace

void drive_wheels(const Rig& rig) {
    const Chassis& chassis = rig.chassis;
    if (!chassis.front.body) return;
    // The test is signed, so wheels that turn backwards still get torque. At a `speed` of 1 the
    // torque ends at 2000 degrees per second for both wheels, though only the rear one is
    // measured.
    if (chassis.rear.body.angular_velocity() < kTopSpin * rig.par.speed) {
        apply(chassis, throttle_torques(rig.par.vehicle));
    }
    // The pedals follow the wheel ever less closely, as if through gears.
    const double turning = chassis.rear.pivot.speed() * 0.2;
    // A pivot speed of 50 makes `turning` 10 and the pedal speed 400; 500 makes them 100 and 800.
    // At 1 or less the logarithm would be zero, negative or undefined, so the pedals keep the
    // setting they have.
    if (turning > 1) chassis.pedalPivot.set_motor(400 * std::log10(turning), kPedalTorque);
}

void free_wheels(const Rig& rig) {
    if (!rig.chassis.rear.body) return;
    // Lifts the drag that `tick` has just set, so that the vehicle rolls on.
    rig.chassis.rear.pivot.set_motor(0, 0);
    rig.chassis.pedalPivot.set_motor(0, kPedalHoldTorque);
}

Controls::Controls(Run& run) : run_(run), par_(run.rig.par), chassis_(run.rig.chassis) {
    chassis_.sens_skate.on_contact([this](const physics::Contact& contact) {
        // A count and not a flag, as the deck can leave one piece of ground while it still touches
        // another.
        if (is_ground(mark_of(contact.other))) sens_skate_n_ += contact.began ? 1 : -1;
    });
}

void Controls::tick() {
    RunState& state = run_.state;
    // Comes first because it unseats the rider, which the seat test below must see within the same
    // tick.
    handle_wheel_loss();
    chassis_.rear.pivot.set_motor(0, kWheelDrag);
    chassis_.pedalPivot.set_motor_speed(0);
    if (state.g_start) push_deck(kHoverForce);

    if (!run_.rig.seated()) {
        if (!state.isDead) move_limbs();
        // Only the first tick without a seat gets past this test: a throttle still held from
        // riding is dropped after `move_limbs` has had it once.
        if (!std::exchange(detach_handled_, true)) state.throttleInput = 0;
        return;
    }
    if (state.runEnded()) return;
    if (state.throttleInput == 0) coast();
    if (state.throttleInput > 0) accelerate();
    if (state.throttleInput < 0) brake();
    if (state.leanInput != 0) lean(state.leanInput);
}

void Controls::press_throttle() const {
    if (par_.vehicle == Vehicle::segway && run_.rig.seated() && run_.state.footing.any()) {
        chassis_.rear.body.apply_impulse(kSegwayHop);
    }
}

void Controls::handle_wheel_loss() {
    if (wheel_loss_handled_ || !(chassis_.front.lost || chassis_.rear.lost)) return;
    // Stays set, so the loss of the second wheel neither unseats the rider again nor sends another
    // event.
    wheel_loss_handled_ = true;
    run_.rig.unseat();
    chassis_.dist.remove();
    run_.events.push_back(event::WheelLost{});
}

void Controls::move_limbs() const {
    const Rider& rider = run_.rig.rider;
    const int throttle = run_.state.throttleInput, lean = run_.state.leanInput;
    if (throttle != 0) swing(rider, throttle > 0 ? kStretchOut : kCurlUp);
    if (lean != 0) swing(rider, lean > 0 ? kDive : kArchBack);
    rider[Part::torsoA].apply_torque(lean * kLooseTorsoTorque);

    // A combination that names no limits keeps those of the tick before.
    if (lean < 0) {
        // Leaning back decides these limits whatever the throttle does. If the lean then ends with
        // the throttle held forward, neither branch runs and they stay at 100 to 105.
        limit(rider, Part::leftLegB, Part::rightLegB, {100, 105});
    } else if (throttle <= 0) {
        limit(rider, Part::leftLegB, Part::rightLegB, {throttle < 0 ? 105.0 : -5.0, 160});
    }
    if (lean >= 0) {
        limit(rider, Part::leftArmA, Part::rightArmA, lean > 0 ? Limits{-90, -89} : Limits{-180, 60});
        limit(rider, Part::leftArmB, Part::rightArmB, lean > 0 ? Limits{-1, 0} : Limits{-90, -2});
    }
}

void Controls::coast() const {
    free_wheels(run_.rig);
    // Ends the braking damping, which would otherwise go on slowing the frame. Unlike
    // `accelerate`, this does so in the air too.
    chassis_.frameBox.set_linear_damping(0);
}

void Controls::accelerate() const {
    drive_wheels(run_.rig);
    push_deck(kDeckThrust);
    if (sens_skate_n_ > 0) chassis_.frameBox.set_linear_damping(0);
}

void Controls::brake() const {
    if (par_.drives_both_wheels()) {
        // Torque and not a motor, so holding the brake goes on to drive the vehicle backwards. In
        // the other branch the motor aims at speed 0 and can only bring the wheel to a stop.
        apply(chassis_, reverse_torques(par_.vehicle));
    } else {
        chassis_.rear.pivot.set_motor(0, par_.vehicle == Vehicle::segway ? kSegwayBrakeTorque : kBrakeTorque);
    }
    push_deck(-kDeckThrust);
    if (sens_skate_n_ > 0) chassis_.frameBox.set_linear_damping(kDeckBrakeDamping);
}

void Controls::lean(int direction) const {
    chassis_.frameBox.apply_angular_impulse(direction * kLeanImpulse / par_.speedPOVOROT);
    run_.rig.rider[Part::torsoA].apply_torque(direction * torso_lean_torque(par_.vehicle));
    const Vec2 down = run_.world.gravity() / kGravity;
    // With `down` at (0, 1) a forward lean pushes by (3, 0), and with `down` at (1, 0) by (0, -1).
    // Without gravity both terms vanish and only the turning remains.
    chassis_.frameBox.apply_force(Vec2{kLeanPush * down.y, -down.x} * direction);

    if (par_.vehicle != Vehicle::segway) return;
    const double spin = chassis_.rear.body.angular_velocity();
    // A backward lean measures spin in either direction, so at a `speed` of 1 a wheel at 2500 gets
    // no backward torque until it has slowed below 2000. A forward lean is held back by forward
    // spin alone.
    if ((direction > 0 ? spin : std::abs(spin)) < kTopSpin * par_.speed) {
        chassis_.rear.body.apply_torque(direction > 0 ? kSegwayForwardTorque : kSegwayBackTorque);
    }
}

/// Along the deck's upward direction, while it has ground under it.
void Controls::push_deck(double force) const {
    if (sens_skate_n_ <= 0) return;
    chassis_.frameBox.apply_force(pointing(chassis_.frameBox.rotation()) * (force * kDeckStrength));
}

}  // namespace kestrane::ride
