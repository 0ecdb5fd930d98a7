// The splashes and drips of the rider's wounds. It never acts on the simulation.
#pragma once

#include <vector>

#include "platform/display/handle.h"
#include "platform/physics/liquid.h"
#include "ride/vehicles/parts.h"

namespace kestrane::ride {

class Ride;

class Blood {
public:
    explicit Blood(Ride& ride);

    /// One frame of the world.
    void update();

private:
    struct Drip {
        Part part;
        Vec2 place;    ///< in the part's own frame
        int interval;  ///< frames
        int drops_left;
        int frames = 0;
    };

    void open_wound(Part part, bool by_blast);
    void bloodSplash(Part part);
    void pour(Part part, Vec2 place, double radius, double speed);

    Ride& ride_;
    physics::Liquid liquid_;
    Sprites sprites_;
    std::vector<Drip> drips_;
};

}  // namespace kestrane::ride
