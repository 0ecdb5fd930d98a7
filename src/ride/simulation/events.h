// What the simulation tells those who show it and sound it. Objects are indices of the track.
#pragma once

#include <variant>

#include "ride/vehicles/parts.h"

namespace kestrane::ride {

namespace event {

struct Started {};
struct Finished {};
/// A trick level's countdown has run out.
struct TimeOver {};
struct Died {};

struct StarTaken {
    int object;
};

struct CheckpointLit {
    int object;
};

struct MineBlinked {
    enum class Beep { none, tick, last };
    int object;
    bool lit;
    Beep beep;
};

struct Exploded {
    int object;
};

struct PortalUsed {
    int entry;
    bool by_rider;
};

/// The part has come off at its joint; the torso stays, but is wounded.
struct Wounded {
    Part part;
    bool by_blast;
};

/// A wound has hit the ground again.
struct WoundStruck {
    Part part;
};

/// The first wheel is gone, and with it the rider's seat.
struct WheelLost {};

/// Something came down on the ground hard enough to be heard.
struct Knocked {
    enum class What { front_wheel, rear_wheel, monster_frame, sled };
    What what;
    double force;
};

}  // namespace event

using Event = std::variant<event::Started, event::Finished, event::TimeOver, event::Died, event::StarTaken,
                           event::CheckpointLit, event::MineBlinked, event::Exploded, event::PortalUsed, event::Wounded,
                           event::WoundStruck, event::WheelLost, event::Knocked>;

}  // namespace kestrane::ride
