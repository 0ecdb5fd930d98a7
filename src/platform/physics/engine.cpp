/*
 * Ties the shared states behind the handles to the lifetime of Box2D's objects. Box2D holds a
 * state's raw address while `self` owns it; release() clears the pointer that handles check, then
 * drops that ownership.
 */
#include "platform/physics/engine.h"

namespace kestrane::physics {
namespace {

void release(JointState& state) {
    state.joint = nullptr;
    const auto last_owner = std::move(state.self);
}

void release(BodyState& state) {
    state.body = nullptr;
    // The local keeps the state alive until the function returns, so the clearing below still has
    // an object to work on.
    const auto last_owner = std::move(state.self);
    // A listener that holds its own body's handle would keep the state for ever.
    state.contact_listeners.clear();
    state.impact_listeners.clear();
}

}  // namespace

Engine::Engine(Vec2 gravity, double scale) : points_per_metre(scale), world(to_engine(gravity)) {
    world.SetAllowSleeping(false);
    world.SetContactListener(&contacts);
    world.SetDestructionListener(this);
}

Engine::~Engine() {
    for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) release(JointState::of(joint));
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) release(BodyState::of(body));
}

Joint Engine::add_joint(b2JointDef& definition) {
    const auto state = std::make_shared<JointState>();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(state.get());
    *state = {.engine = this, .joint = world.CreateJoint(&definition), .self = state};
    return Joint(state);
}

void Engine::remove(BodyState& state) {
    // Destroying comes first: it calls back into SayGoodbye for attached joints and EndContact for
    // touching fixtures, and the latter still copies `self`.
    world.DestroyBody(state.body);
    release(state);
}

void Engine::remove(JointState& state) {
    // Box2D calls SayGoodbye only for joints that go with a body, so this path releases the state
    // itself.
    world.DestroyJoint(state.joint);
    release(state);
}

void Engine::SayGoodbye(b2Joint* joint) {
    release(JointState::of(joint));
}

}  // namespace kestrane::physics
