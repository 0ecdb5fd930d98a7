// A checked handle to a rigid body.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/handle.h"
#include "platform/physics/shapes.h"

namespace kestrane::physics {

struct BodyState;
struct Contact;
struct Impact;

enum class BodyType { fixed, kinematic, dynamic };

/// Two numbers by which the game recognises a body in a contact.
struct Tag {
    int kind = 0, index = 0;
};

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    Vec2 position;
    double rotation = 0;
    double angular_damping = 0;
    bool fixed_rotation = false;
    Tag tag;
};

/// Once the body or its world is gone the handle is false, changes do nothing and readings are 0. Positions are
/// points and angles degrees; forces, torques and impulses are newtons, newton metres and newton seconds.
/// Bodies never sleep.
class Body {
public:
    Body() = default;
    explicit Body(std::shared_ptr<BodyState> state) : state_(std::move(state)) {}

    explicit operator bool() const;
    friend bool operator==(const Body&, const Body&) = default;

    /// Still answers after the body is gone.
    Tag tag() const;

    /// The body's origin, not its centre of mass.
    Vec2 position() const;
    /// Not wrapped to one turn.
    double rotation() const;
    Vec2 velocity() const;
    double angular_velocity() const;
    Vec2 to_world(Vec2 local_point) const;

    /// These three teleport the body and keep its velocity.
    void place(Vec2 position, double rotation) const;
    void set_position(Vec2 position) const { place(position, rotation()); }
    void set_rotation(double rotation) const { place(position(), rotation); }

    void set_velocity(Vec2 velocity) const;
    void set_angular_velocity(double degrees_per_second) const;
    void set_linear_damping(double damping) const;
    void set_angular_damping(double damping) const;
    void set_gravity_scale(double scale) const;
    void set_sensor(bool sensor) const;
    /// An inactive body neither moves nor touches anything.
    void set_active(bool active) const;

    /// Forces and torques act for the next step. Forces and impulses act at the body's origin.
    void apply_force(Vec2 force) const;
    void apply_torque(double torque) const;
    void apply_impulse(Vec2 impulse) const;
    /// In newton point seconds: the engine gets it divided by the world's points per metre.
    void apply_angular_impulse(double impulse) const;

    /// False, and nothing is added, when the geometry is degenerate, not finite or outside the world.
    bool add(const Fixture& fixture) const;

    /// From now on the node follows the body, and removing the node removes the body. Its scale changes nothing.
    void tie(const Node& node) const;

    /// This body and every body that a chain of joints holds to it.
    std::vector<Body> jointed_bodies() const;

    /// The listeners run after the step, so they may add and remove anything. They end with the body.
    void on_contact(std::function<void(const Contact&)> listener) const;
    void on_impact(std::function<void(const Impact&)> listener) const;

    /// Takes its joints along. A tied node stays.
    void remove() const;

private:
    friend class World;
    std::shared_ptr<BodyState> state_;
};

/// Two bodies have begun or ceased to touch.
struct Contact {
    Body self, other;
    bool began = true;
    /// How fast two solid bodies were closing in when they met, points per second.
    double speed = 0;
};

/// Two solid bodies pressed on each other during the last step.
struct Impact {
    Body self, other;
    double force = 0;  ///< the normal impulse, newton seconds
};

}  // namespace kestrane::physics
