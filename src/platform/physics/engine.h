// What lies behind the physics handles. Only this folder includes it.
#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/node.h"
#include "platform/physics/body.h"
#include "platform/physics/contact_queue.h"
#include "platform/physics/joint.h"

namespace kestrane::physics {

struct Engine;

struct BodyState {
    Engine* engine = nullptr;
    b2Body* body = nullptr;  ///< null once it is gone
    Tag tag;
    Node node;
    std::vector<std::function<void(const Contact&)>> contact_listeners;
    std::vector<std::function<void(const Impact&)>> impact_listeners;
    /// Keeps the state alive for as long as the engine points to it.
    std::shared_ptr<BodyState> self;

    // The engine keeps user data as an integer.
    static BodyState& of(b2Body* body) {
        return *reinterpret_cast<BodyState*>(body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    }
};

struct JointState {
    Engine* engine = nullptr;
    b2Joint* joint = nullptr;  ///< null once it is gone
    std::shared_ptr<JointState> self;

    static JointState& of(b2Joint* joint) {
        return *reinterpret_cast<JointState*>(joint->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
    }
};

struct Engine : b2DestructionListener {
    Engine(Vec2 gravity, double scale);
    ~Engine() override;

    b2Vec2 metres(Vec2 points) const { return to_engine(points / points_per_metre); }
    float metres(double points) const { return static_cast<float>(points / points_per_metre); }
    Vec2 points(b2Vec2 metres) const { return from_engine(metres) * points_per_metre; }
    static b2Vec2 to_engine(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
    static Vec2 from_engine(b2Vec2 v) { return {v.x, v.y}; }
    static float angle(double degrees) { return static_cast<float>(radians(degrees)); }

    Joint add_joint(b2JointDef& definition);
    void remove(BodyState& state);
    void remove(JointState& state);

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    double points_per_metre;
    double time_step = 1.0 / 60;
    ContactQueue contacts;
    b2World world;
    /// The unmoving side of every touch joint.
    Body touch_anchor;
    std::vector<std::shared_ptr<BodyState>> tied;
};

/// Gives the body the fixture, unless the engine would abort on its geometry.
bool add_fixture(const Engine& engine, b2Body& body, const Fixture& fixture);

}  // namespace kestrane::physics
