/*
 * Carries out the joint handle's calls on the Box2D joint behind the shared state. Settings first
 * check that the joint is alive and of a fitting kind, and otherwise do nothing. Degrees and
 * points are converted to radians and metres on the way in, and back for readings.
 */
#include "platform/physics/joint.h"

#include <algorithm>

#include "platform/physics/engine.h"

namespace kestrane::physics {
namespace {

// Null for an empty handle, a joint that is gone or another kind. `type` must match `Kind`,
// because the static_cast checks nothing.
template <class Kind>
Kind* as(const std::shared_ptr<JointState>& state, b2JointType type) {
    return state && state->joint && state->joint->GetType() == type ? static_cast<Kind*>(state->joint) : nullptr;
}

/// Pivots and wheel joints have the same motor, but no common base.
template <class Action>
void with_motor(const std::shared_ptr<JointState>& state, Action action) {
    if (auto* pivot = as<b2RevoluteJoint>(state, e_revoluteJoint)) action(*pivot);
    if (auto* wheel = as<b2WheelJoint>(state, e_wheelJoint)) action(*wheel);
}

}  // namespace

Joint::operator bool() const {
    return state_ && state_->joint;
}

void Joint::set_limits(double lower, double upper) const {
    // Box2D asserts that lower does not exceed upper, so limits of 30 and 10 become 30 and 30,
    // which holds the joint there.
    upper = std::max(lower, upper);
    if (auto* pivot = as<b2RevoluteJoint>(state_, e_revoluteJoint)) {
        pivot->EnableLimit(true);
        pivot->SetLimits(Engine::angle(lower), Engine::angle(upper));
    }
    if (auto* slide = as<b2PrismaticJoint>(state_, e_prismaticJoint)) {
        slide->EnableLimit(true);
        slide->SetLimits(state_->engine->metres(lower), state_->engine->metres(upper));
    }
}

void Joint::set_motor(double speed, double max_torque) const {
    with_motor(state_, [&](auto& joint) {
        joint.EnableMotor(true);
        joint.SetMotorSpeed(Engine::angle(speed));
        joint.SetMaxMotorTorque(static_cast<float>(max_torque));
    });
}

void Joint::set_motor_speed(double speed) const {
    // Leaves the motor's switch and torque alone, so the speed has no effect until set_motor has
    // been called.
    with_motor(state_, [&](auto& joint) { joint.SetMotorSpeed(Engine::angle(speed)); });
}

double Joint::speed() const {
    if (!*this) return 0;
    return degrees(state_->joint->GetBodyB()->GetAngularVelocity() - state_->joint->GetBodyA()->GetAngularVelocity());
}

void Joint::set_target(Vec2 target) const {
    auto* touch = as<b2MouseJoint>(state_, e_mouseJoint);
    // A target outside the world is ignored and the previous one stays.
    if (touch && within_world(target)) touch->SetTarget(state_->engine->metres(target));
}

Vec2 Joint::first_anchor() const {
    return *this ? state_->engine->points(state_->joint->GetAnchorA()) : Vec2{};
}

Vec2 Joint::second_anchor() const {
    return *this ? state_->engine->points(state_->joint->GetAnchorB()) : Vec2{};
}

Vec2 Joint::reaction_force() const {
    if (!*this) return {};
    // Box2D multiplies the last step's impulse by the inverse step: at 1/60 s, 0.5 newton seconds
    // read as 30 newtons.
    return Engine::from_engine(state_->joint->GetReactionForce(static_cast<float>(1 / state_->engine->time_step)));
}

void Joint::remove() const {
    // This handle still shares the state after the engine lets go, so a second call finds a null
    // joint and does nothing.
    if (*this) state_->engine->remove(*state_);
}

}  // namespace kestrane::physics
