// Another racer, as a physics figure that is pulled along the trace of their run.
#pragma once

#include "race/replay/ghost_record.h"
#include "ride/ride.h"

namespace kestrane::race {

/// It rides in a world of its own, with the level's lines only, so that it cannot disturb the player's run.
class GhostRider {
public:
    /// Starts where the player's vehicle is. `slot` is the racer's place, from 0.
    GhostRider(const ride::Ride& ride, GhostRecord record, int slot);

    /// Once a frame.
    void step();
    Vec2 torso() const { return rig_.rider[ride::Part::torsoA].position(); }

private:
    /// Draws a body toward a point that glides from sample to sample.
    struct Pull {
        physics::Joint joint;
        Vec2 from, to;
        int frames = 0;

        Vec2 point() const;
        void head_for(Vec2 target);
    };

    Pull start_pull(const physics::Body& body);
    void take_sample();

    GhostRecord record_;
    ride::Figure figure_;
    Group tag_;
    physics::World world_{ride::kNormalGravity};
    ride::Ground ground_;
    ride::Rig rig_;
    Pull frame_, front_wheel_, torso_;
    int ticks_ = 0;
    bool fallen_ = false, driving_ = true;
};

}  // namespace kestrane::race
