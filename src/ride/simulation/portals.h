// Carries whatever touches a portal's entry to its exit, with all that is jointed to it.
#pragma once

#include "ride/simulation/run.h"

namespace kestrane::ride {

class Portals {
public:
    explicit Portals(Run& run) : run_(run) {}

    /// `entry` is an index of the track.
    void rider_touches(const physics::Body& part, int entry);
    void vehicle_touches(const physics::Body& body, int entry);

private:
    void request(const physics::Body& body, int entry);
    void transfer(const physics::Body& body, int entry);

    Run& run_;
    bool prt_act_ = false;  ///< a transfer is pending
    int vehicle_trips_ = 0;
};

}  // namespace kestrane::ride
