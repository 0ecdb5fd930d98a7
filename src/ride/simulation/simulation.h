// One run of one level, without picture or sound. The same level and the same inputs give the same run.
#pragma once

#include <optional>
#include <string_view>

#include "ride/simulation/contacts.h"
#include "ride/simulation/controls.h"
#include "ride/simulation/crashes.h"
#include "ride/simulation/ground.h"
#include "ride/simulation/resume.h"
#include "ride/simulation/run.h"
#include "ride/simulation/tricks.h"
#include "ride/simulation/ways.h"

namespace kestrane::ride {

/// Seconds that the clock moves in a tick, whatever the tick's real length.
inline constexpr double kClockStep = 0.01543;

Vehicle vehicle_of(const Level& level);

class Simulation {
public:
    /// The world settles and then stands still until the start. Of the frame's skin, only `no_podves` matters.
    explicit Simulation(const Level& level, std::string_view frame_style = {},
                        const std::optional<Resume>& resume = {});

    /// 1 throttle, -1 brake, 0 neither; 1 forward, -1 back, 0 neither. They hold until they are changed, or cleared
    /// by a fall or the end of the run. The first that is not 0 starts the run.
    void set_throttle(int throttle);
    void set_lean(int lean);
    void start();
    /// The rider jumps off.
    void bail_out() { run_.dismount(); }
    /// Ends the run without a result.
    void call_off() { run_.end(Outcome::called_off); }

    /// One frame: clock, controls, tricks, delayed actions, moving objects, one physics step and its contacts.
    /// The events that it returns hold until the next.
    const std::vector<Event>& step();
    /// One frame of fuses, portal delays and moving objects, while all else waits.
    const std::vector<Event>& step_objects();
    /// From now on a frame advances the bodies by this many seconds.
    void set_time_step(double seconds) { run_.world.set_time_step(seconds); }

    const RunState& state() const { return run_.state; }
    const Rig& rig() const { return run_.rig; }
    /// For a replay, which places the bodies itself.
    Rig& rig() { return run_.rig; }
    const Track& track() const { return run_.track; }
    const Ways& ways() const { return ways_; }
    const physics::World& world() const { return run_.world; }
    const Tricks& tricks() const { return tricks_; }

    bool is_trick_level() const { return mode_ == LevelMode::trick; }
    bool has_vehicle() const { return mode_ != LevelMode::no_vehicle; }
    /// Seconds: up from 0, or down to 0 on a trick level.
    double time() const { return time_; }
    /// The clock as it is shown and stored: to the millisecond.
    double run_time() const { return std::round(time_ * 1000) / 1000; }
    /// The score on a trick level, the time on any other.
    double result() const { return is_trick_level() ? tricks_.ball_all() : run_time(); }

private:
    void restore(const Resume& resume);
    void advance_clock();
    void score_tricks();
    void advance_objects();
    void advance_bodies();
    const std::vector<Event>& hand_over_events();

    LevelMode mode_;
    Run run_;
    Ground ground_;
    Ways ways_;
    Controls controls_;
    Contacts contacts_;
    Crashes crashes_;
    Tricks tricks_;
    double time_ = 0;
    std::vector<Event> handed_over_;
};

}  // namespace kestrane::ride
