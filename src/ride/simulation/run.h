// The world and the state that the parts of a simulation share.
#pragma once

#include <vector>

#include "ride/simulation/agenda.h"
#include "ride/simulation/events.h"
#include "ride/simulation/rig.h"
#include "ride/simulation/track.h"

namespace kestrane::ride {

enum class Outcome {
    open,
    finished,
    time_over,
    called_off,  ///< ended from outside, as when an online race closes
};

/// What touched the ground during the last step.
struct Footing {
    bool front_wheel = false, rear_wheel = false, runners = false;

    bool any() const { return front_wheel || rear_wheel || runners; }
};

struct RunState {
    int throttleInput = 0;  ///< 1 throttle, -1 brake
    int leanInput = 0;      ///< 1 forward, -1 back

    int timplus = 0;  ///< frames since the scene was entered, those in menus aside
    bool g_start = false;
    Outcome outcome = Outcome::open;
    /// The rider has bailed out, been thrown off by a blow, or died. He may lose his seat without any of these.
    bool dismounted = false;
    bool isDead = false;
    int starsTaken = 0;
    Footing footing;

    bool runEnded() const { return outcome != Outcome::open; }
    /// Nothing is won in the first moments, so that a level cannot be finished by where it starts.
    bool can_score() const { return !isDead && timplus > kGraceFrames; }

    static constexpr int kGraceFrames = 50;
};

struct Run {
    Run(const Level& level, const VehiclePar& vehicle, Vec2 start);

    /// Takes the rider off the vehicle, alive.
    void dismount();
    /// Acts once.
    void kill_rider();
    /// Does nothing unless the run is open and the rider can score.
    void finish_line();
    void end(Outcome outcome);

    physics::World world{kNormalGravity};
    Track track;
    Rig rig;
    Agenda agenda;
    RunState state;
    std::vector<Event> events;
};

}  // namespace kestrane::ride
