/*
 * Makes the changes to a ride that touch several fields at once, and reports a death or a finish
 * as an event.
 */
#include "ride/simulation/run.h"

namespace kestrane::ride {

Run::Run(const Level& level, const VehiclePar& vehicle, Vec2 start) : track(world, level), rig(world, vehicle, start) {}

void Run::dismount() {
    rig.dismount();
    state.throttleInput = 0;
    state.dismounted = true;
}

void Run::kill_rider() {
    if (state.isDead) return;
    dismount();
    state.isDead = true;
    events.push_back(event::Died{});
}

void Run::finish_line() {
    if (state.runEnded() || !state.can_score()) return;
    end(Outcome::finished);
    events.push_back(event::Finished{});
}

void Run::end(Outcome outcome) {
    state.outcome = outcome;
    // Cleared here because the setters in `Simulation` ignore input once the run has ended, so a
    // held throttle would stay on.
    state.throttleInput = state.leanInput = 0;
}

}  // namespace kestrane::ride
