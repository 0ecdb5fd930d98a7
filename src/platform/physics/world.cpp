/*
 * Wraps the engine's world: places and joints come in as points and are handed on in metres, while
 * gravity is in metres throughout. Bodies and joints are made between steps, and a request that
 * the engine could not take gives an empty handle. Each step first drops bodies whose nodes are
 * gone, then simulates, then copies places to the tied nodes, and only then delivers contacts.
 */
#include "platform/physics/world.h"

#include <algorithm>

#include "platform/physics/engine.h"

namespace kestrane::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

constexpr Spring kTouchSpring{.frequency = 5, .damping_ratio = 0.7};
/// Newtons for each kilogram of the pulled body.
constexpr float kTouchStrength = 1000;

// A dynamic body leaves the switch and takes the return at the end, as would a value outside the
// enumeration.
b2BodyType engine_type(BodyType type) {
    switch (type) {
        case BodyType::fixed: return b2_staticBody;
        case BodyType::kinematic: return b2_kinematicBody;
        case BodyType::dynamic: break;
    }
    return b2_dynamicBody;
}

// A body cannot be joined to itself, since a joint needs two different bodies.
bool can_join(const Body& first, const Body& second, Vec2 anchor) {
    return first && second && first != second && within_world(anchor);
}

template <class Definition>
void set_spring(Definition& definition, Spring spring) {
    // The stiffness is worked out from the masses that both bodies have now, so the definition's
    // bodies must be set before this call, and a later change of mass does not alter the spring.
    b2LinearStiffness(definition.stiffness, definition.damping, static_cast<float>(spring.frequency),
                      static_cast<float>(spring.damping_ratio), definition.bodyA, definition.bodyB);
}

}  // namespace

World::World(Vec2 gravity, double points_per_metre) : engine_(std::make_unique<Engine>(gravity, points_per_metre)) {}

World::~World() = default;

void World::step() {
    // Must come before the loop below, which uses node and body unchecked. A body whose node has
    // gone is removed from the world here, and states without a body then leave the list.
    std::erase_if(engine_->tied, [](const std::shared_ptr<BodyState>& state) {
        if (!state->node) Body(state).remove();
        return !state->body;
    });
    engine_->world.Step(static_cast<float>(engine_->time_step), kVelocityIterations, kPositionIterations);
    for (const auto& state : engine_->tied) {
        state->node->position = engine_->points(state->body->GetPosition());
        state->node->rotation = degrees(state->body->GetAngle());
    }
    // Last, so that whoever hears of a contact finds the tied nodes already at their new places.
    engine_->contacts.deliver();
}

Vec2 World::gravity() const {
    return Engine::from_engine(engine_->world.GetGravity());
}

void World::set_gravity(Vec2 gravity) {
    // A gravity that is not finite is ignored and the old one stays.
    if (gravity.is_finite()) engine_->world.SetGravity(Engine::to_engine(gravity));
}

double World::points_per_metre() const {
    return engine_->points_per_metre;
}

double World::time_step() const {
    return engine_->time_step;
}

void World::set_time_step(double seconds) {
    // Zero, a negative number and NaN leave the old step in place.
    if (seconds > 0) engine_->time_step = seconds;
}

Body World::add_body(const BodyOptions& options) {
    // The angle is tested after its conversion, in the form that the engine is given.
    if (!within_world(options.position) || !std::isfinite(Engine::angle(options.rotation))) return {};
    const auto state = std::make_shared<BodyState>();
    b2BodyDef definition;
    definition.type = engine_type(options.type);
    definition.position = engine_->metres(options.position);
    definition.angle = Engine::angle(options.rotation);
    definition.angularDamping = static_cast<float>(options.angular_damping);
    definition.fixedRotation = options.fixed_rotation;
    // The engine hands this pointer back with the body, which is how a query gets from a b2Body to
    // its state. The state is therefore allocated first and filled in by assignment afterwards,
    // which keeps its address.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(state.get());
    *state = {
        .engine = engine_.get(), .body = engine_->world.CreateBody(&definition), .tag = options.tag, .self = state};
    return Body(state);
}

Body World::add_body(const BodyOptions& options, const Fixture& fixture) {
    Body body = add_body(options);
    body.add(fixture);
    return body;
}

Joint World::add_pivot(const Body& first, const Body& second, Vec2 anchor) {
    if (!can_join(first, second, anchor)) return {};
    b2RevoluteJointDef definition;
    // Initialize turns the world anchor into a point on each body and keeps their present angle as
    // the reference, so both bodies must already be in place.
    definition.Initialize(first.state_->body, second.state_->body, engine_->metres(anchor));
    return engine_->add_joint(definition);
}

Joint World::add_weld(const Body& first, const Body& second, Vec2 anchor) {
    if (!can_join(first, second, anchor)) return {};
    b2WeldJointDef definition;
    definition.Initialize(first.state_->body, second.state_->body, engine_->metres(anchor));
    return engine_->add_joint(definition);
}

Joint World::add_wheel(const Body& frame, const Body& wheel, Vec2 anchor, Vec2 axis, Spring spring) {
    if (!can_join(frame, wheel, anchor)) return {};
    b2WheelJointDef definition;
    // The engine takes the axis as given, and any other length than 1 makes the joint explode.
    definition.Initialize(frame.state_->body, wheel.state_->body, engine_->metres(anchor),
                          Engine::to_engine(axis.normalised()));
    set_spring(definition, spring);
    return engine_->add_joint(definition);
}

Joint World::add_slide(const Body& first, const Body& second, Vec2 anchor, Vec2 axis) {
    if (!can_join(first, second, anchor)) return {};
    b2PrismaticJointDef definition;
    definition.Initialize(first.state_->body, second.state_->body, engine_->metres(anchor),
                          Engine::to_engine(axis.normalised()));
    return engine_->add_joint(definition);
}

Joint World::add_distance(const Body& first, const Body& second, Vec2 first_anchor, Vec2 second_anchor,
                          std::optional<double> length, Spring spring) {
    if (!can_join(first, second, first_anchor) || !within_world(second_anchor)) return {};
    b2DistanceJointDef definition;
    definition.Initialize(first.state_->body, second.state_->body, engine_->metres(first_anchor),
                          engine_->metres(second_anchor));
    // Initialize has set all three to the present distance. Equal stops make a rigid rod: at 30
    // points per metre, a length of 60 gives 2 metres for each.
    if (length) definition.length = definition.minLength = definition.maxLength = engine_->metres(*length);
    if (spring.frequency > 0) {
        // A spring acts only between the joint's two stops.
        definition.minLength = 0;
        definition.maxLength = engine_->metres(kWorldLimit);
        set_spring(definition, spring);
    }
    return engine_->add_joint(definition);
}

Joint World::add_touch(const Body& body, Vec2 anchor) {
    // One fixed body without fixtures, made at the first touch, serves as the other end of later
    // touches too.
    if (!engine_->touch_anchor) engine_->touch_anchor = add_body({.type = BodyType::fixed});
    // Fixed and kinematic bodies have no mass in the engine and cannot be pulled, so they get no
    // joint.
    if (!can_join(engine_->touch_anchor, body, anchor) || body.state_->body->GetMass() <= 0) return {};
    b2MouseJointDef definition;
    definition.bodyA = engine_->touch_anchor.state_->body;
    definition.bodyB = body.state_->body;
    definition.target = engine_->metres(anchor);
    // Scaled by mass so that light and heavy bodies follow alike: 2 kilograms allow 2000 newtons.
    definition.maxForce = kTouchStrength * definition.bodyB->GetMass();
    set_spring(definition, kTouchSpring);
    return engine_->add_joint(definition);
}

}  // namespace kestrane::physics
