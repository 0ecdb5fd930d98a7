// A simulation that remembers its events, and ways to push it about.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "ride/simulation/simulation.h"
#include "tests/ride/tracks.h"

namespace kestrane::ride {

class TestRun : public Simulation {
public:
    /// Started, and past the first frames in which nothing counts.
    explicit TestRun(const Level& level) : Simulation(level) {
        go(RunState::kGraceFrames);
        start();
    }

    void go(int frames, int throttle = 0, int lean = 0) {
        for (int i = 0; i < frames; ++i) {
            set_throttle(throttle);
            set_lean(lean);
            const std::vector<Event>& fresh = step();
            events_.insert(events_.end(), fresh.begin(), fresh.end());
        }
    }

    /// The frames that it took for one more event of the kind; `limit` if none came.
    template <class Kind>
    int go_until(int limit, int throttle = 0) {
        const int before = count<Kind>();
        int frames = 0;
        for (; frames < limit && count<Kind>() == before; ++frames) go(1, throttle);
        return frames;
    }

    template <class Kind>
    int count() const {
        return std::count_if(events_.begin(), events_.end(),
                             [](const Event& e) { return std::holds_alternative<Kind>(e); });
    }

    /// Turns rider and vehicle about the frame's centre, and sets them moving.
    void throw_at(Vec2 velocity, double turn = 0) {
        const Vec2 centre = frame().position();
        rig().for_each_body([&](const physics::Body& body) {
            body.place(centre + (body.position() - centre).rotated(turn), body.rotation() + turn);
            body.set_velocity(velocity);
        });
    }

    const physics::Body& frame() const { return rig().chassis.frameBox; }
    const physics::Body& torso() const { return rig().rider[Part::torsoA]; }
    bool holds(Part part) const { return static_cast<bool>(rig().rider.joints[part]); }
    bool rider_is_whole() const {
        return torso().jointed_bodies().size() >= kParts.size() && count<event::Wounded>() == 0;
    }
    bool lost_nothing() const { return rig().seated() && rider_is_whole() && count<event::WheelLost>() == 0; }

private:
    std::vector<Event> events_;
};

}  // namespace kestrane::ride
