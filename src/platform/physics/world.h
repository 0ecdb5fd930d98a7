// A physics world. A scene that needs one owns it and steps it once a frame.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/joint.h"

namespace kestrane::physics {

struct Engine;

struct RayHit {
    Vec2 point, normal;
};

/// One fixture as it lies in the world.
struct FixtureOutline {
    std::vector<Vec2> corners;
    BodyType type = BodyType::fixed;
    bool sensor = false;
};

class World {
public:
    /// Gravity is metres per second squared.
    explicit World(Vec2 gravity, double points_per_metre = 30);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Advances by one time step, moves the tied nodes, then delivers the contacts and impacts.
    void step();

    Vec2 gravity() const;
    void set_gravity(Vec2 gravity);
    double points_per_metre() const;
    /// Seconds; 1/60 unless set.
    double time_step() const;
    void set_time_step(double seconds);

    /// No body, a false handle, for a place outside the world.
    Body add_body(const BodyOptions& options);
    Body add_body(const BodyOptions& options, const Fixture& fixture);

    // Anchors are world points. Joined bodies do not touch each other. A missing body gives no joint.
    Joint add_pivot(const Body& first, const Body& second, Vec2 anchor);
    Joint add_weld(const Body& first, const Body& second, Vec2 anchor);
    /// The wheel turns freely and rides on a spring along `axis`.
    Joint add_wheel(const Body& frame, const Body& wheel, Vec2 anchor, Vec2 axis, Spring spring);
    /// The second body slides along `axis` and cannot turn against the first.
    Joint add_slide(const Body& first, const Body& second, Vec2 anchor, Vec2 axis);
    /// Keeps the anchors `length` points apart, or as far apart as they are now.
    Joint add_distance(const Body& first, const Body& second, Vec2 first_anchor, Vec2 second_anchor,
                       std::optional<double> length = {}, Spring spring = {});
    /// Pulls the body's point at `anchor` towards a target that the caller moves.
    Joint add_touch(const Body& body, Vec2 anchor);

    /// The first solid surface on the way that no force can move.
    std::optional<RayHit> cast_ray(Vec2 from, Vec2 to) const;
    /// The bodies of these categories that overlap this one, whatever their type and mask.
    std::vector<Body> overlapping(const Body& body, std::uint16_t categories) const;
    std::vector<FixtureOutline> outlines() const;

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace kestrane::physics
