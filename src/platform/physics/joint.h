// A checked handle to a joint between two bodies.
#pragma once

#include <memory>

#include "platform/core/geometry.h"

namespace kestrane::physics {

struct JointState;

struct Spring {
    double frequency = 0;  ///< hertz; 0 is rigid
    double damping_ratio = 0.7;
};

/// Once the joint is gone the handle is false, changes do nothing and readings are 0. So is a setting that the kind
/// of joint does not have.
class Joint {
public:
    Joint() = default;
    explicit Joint(std::shared_ptr<JointState> state) : state_(std::move(state)) {}

    explicit operator bool() const;

    /// Pivot: degrees of the second body against the first, from where they stood when joined. Slide: points.
    void set_limits(double lower, double upper) const;

    /// Pivot and wheel. Switches the motor on: it works towards `speed` (degrees per second) with at most
    /// `max_torque` (newton metres).
    void set_motor(double speed, double max_torque) const;
    void set_motor_speed(double speed) const;
    /// Pivot and wheel: how fast the second body turns against the first, degrees per second.
    double speed() const;

    /// Touch: where the body is pulled to.
    void set_target(Vec2 target) const;

    Vec2 first_anchor() const;
    Vec2 second_anchor() const;
    /// Newtons on the second body during the last step.
    Vec2 reaction_force() const;

    void remove() const;

private:
    std::shared_ptr<JointState> state_;
};

}  // namespace kestrane::physics
