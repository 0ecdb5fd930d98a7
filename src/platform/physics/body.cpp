/*
 * Gives access to one Box2D body through a state that also holds its tag, listeners and tied node.
 * Without a live body, the getters for motion give zeros and the setters do nothing. Positions and
 * velocities are converted between the game's points and the engine's metres, and angles between
 * degrees and radians.
 */
#include "platform/physics/body.h"

#include <algorithm>

#include "platform/physics/engine.h"

namespace kestrane::physics {

Body::operator bool() const {
    return state_ && state_->body;
}

Tag Body::tag() const {
    return state_ ? state_->tag : Tag{};
}

Vec2 Body::position() const {
    return *this ? state_->engine->points(state_->body->GetPosition()) : Vec2{};
}

double Body::rotation() const {
    return *this ? degrees(state_->body->GetAngle()) : 0;
}

Vec2 Body::velocity() const {
    return *this ? state_->engine->points(state_->body->GetLinearVelocity()) : Vec2{};
}

double Body::angular_velocity() const {
    return *this ? degrees(state_->body->GetAngularVelocity()) : 0;
}

// An unrotated body at (100, 50) maps the local point (10, 0) to (110, 50).
Vec2 Body::to_world(Vec2 local_point) const {
    return position() + local_point.rotated(rotation());
}

void Body::place(Vec2 position, double rotation) const {
    if (!*this || !within_world(position) || !std::isfinite(Engine::angle(rotation))) return;
    state_->body->SetTransform(state_->engine->metres(position), Engine::angle(rotation));
    // The node gets the caller's own values, not ones converted to metres and back.
    if (state_->node) {
        state_->node->position = position;
        state_->node->rotation = rotation;
    }
}

void Body::set_velocity(Vec2 velocity) const {
    if (*this && velocity.is_finite()) state_->body->SetLinearVelocity(state_->engine->metres(velocity));
}

void Body::set_angular_velocity(double degrees_per_second) const {
    if (*this) state_->body->SetAngularVelocity(Engine::angle(degrees_per_second));
}

void Body::set_linear_damping(double damping) const {
    if (*this) state_->body->SetLinearDamping(static_cast<float>(damping));
}

void Body::set_angular_damping(double damping) const {
    if (*this) state_->body->SetAngularDamping(static_cast<float>(damping));
}

void Body::set_gravity_scale(double scale) const {
    if (*this) state_->body->SetGravityScale(static_cast<float>(scale));
}

void Body::set_sensor(bool sensor) const {
    if (!*this) return;
    // Reaches the fixtures that the body has now; one added later is not changed by this call.
    for (b2Fixture* fixture = state_->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(sensor);
    }
}

void Body::set_active(bool active) const {
    if (*this) state_->body->SetEnabled(active);
}

void Body::apply_force(Vec2 force) const {
    // Acts at the body's origin, so a body whose centre of mass lies elsewhere also starts to
    // turn. The last argument wakes a sleeping body.
    if (*this) state_->body->ApplyForce(Engine::to_engine(force), state_->body->GetPosition(), true);
}

void Body::apply_torque(double torque) const {
    if (*this) state_->body->ApplyTorque(static_cast<float>(torque), true);
}

void Body::apply_impulse(Vec2 impulse) const {
    if (*this) state_->body->ApplyLinearImpulse(Engine::to_engine(impulse), state_->body->GetPosition(), true);
}

void Body::apply_angular_impulse(double impulse) const {
    if (*this) state_->body->ApplyAngularImpulse(state_->engine->metres(impulse), true);
}

bool Body::add(const Fixture& fixture) const {
    return *this && add_fixture(*state_->engine, *state_->body, fixture);
}

void Body::tie(const Node& node) const {
    if (!*this || !node) return;
    // Looks at the old node before it is replaced, so that tying a second time changes the node
    // without listing the state twice.
    if (!state_->node) state_->engine->tied.push_back(state_);
    state_->node = node;
    node->position = position();
    node->rotation = rotation();
}

std::vector<Body> Body::jointed_bodies() const {
    if (!*this) return {};
    std::vector<Body> found{*this};
    // `found` is both result and queue: bodies appended here are visited in turn, and an index
    // survives the vector's growth. In a ring of three, edges back meet known bodies, so the walk
    // ends with three.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (b2JointEdge* edge = found[i].state_->body->GetJointList(); edge; edge = edge->next) {
            const Body other(BodyState::of(edge->other).self);
            const bool known = std::find(found.begin(), found.end(), other) != found.end();
            // The touch anchor is not walked through, so bodies that share only it do not count as
            // jointed.
            if (!known && other != state_->engine->touch_anchor) found.push_back(other);
        }
    }
    return found;
}

// Listeners add up: a new one does not replace those before it.
void Body::on_contact(std::function<void(const Contact&)> listener) const {
    if (*this) state_->contact_listeners.push_back(std::move(listener));
}

void Body::on_impact(std::function<void(const Impact&)> listener) const {
    if (*this) state_->impact_listeners.push_back(std::move(listener));
}

void Body::remove() const {
    if (*this) state_->engine->remove(*state_);
}

}  // namespace kestrane::physics
