/*
 * Ties the parts of one ride together and advances them a frame at a time. Construction builds the
 * world, applies what a restart carries over and lets the rider settle. After that a step runs the
 * clock, controls, tricks, moving objects and physics in that order, but only once the ride has
 * started, by `start` or by the first input. Events gather in the shared run along the way and are
 * handed out at the end of the step.
 */
#include "ride/simulation/simulation.h"

namespace kestrane::ride {
namespace {

constexpr Vec2 kDefaultStart{58.5, 32};
/// Seconds, for a trick level whose file names none.
constexpr int kDefaultCountdown = 60;
/// Steps before the start, in which the joints pull the rider into his seat.
constexpr int kSettlingSteps = 2;

Vec2 start_of(const Level& level, const std::optional<Resume>& resume) {
    const Vec2 start = resume ? resume->position : level.start.value_or(kDefaultStart);
    // A resumed position is checked like the level's own, and both fall back to the default.
    return is_usable_place(start) ? start : kDefaultStart;
}

}  // namespace

Vehicle vehicle_of(const Level& level) {
    return vehicle_numbered(level.vehicle.value_or(0));
}

// The later members are built from `run_` or its parts, so it must be declared before them.
Simulation::Simulation(const Level& level, std::string_view frame_style, const std::optional<Resume>& resume)
    : mode_(level.mode.value_or(LevelMode::race)),
      run_(level, vehicle_par(vehicle_of(level), frame_style), start_of(level, resume)),
      ground_(run_.world, level.track),
      ways_(run_.world, run_.track),
      controls_(run_),
      contacts_(run_),
      crashes_(run_) {
    if (is_trick_level()) time_ = level.countdown.value_or(kDefaultCountdown);
    // Follows the countdown, because the time carried over replaces it.
    if (resume) restore(*resume);
    // Calls the parts directly, not `step`, so settling counts no frames and runs no clock.
    for (int i = 0; i < kSettlingSteps; ++i) {
        controls_.tick();
        advance_bodies();
    }
    if (!has_vehicle()) run_.rig.remove_vehicle();
}

void Simulation::restore(const Resume& resume) {
    time_ = resume.time;
    tricks_ = Tricks(resume.score);
    for (const TrackObject& object : run_.track.objects()) {
        const bool taken = object.mark == Mark::zvezd && resume.stars.contains(object.number);
        const bool lit = object.mark == Mark::checkpoint && resume.checkpoints.contains(object.number);
        if (taken) ++run_.state.starsTaken;
        // Without its body a star cannot be taken again, nor a checkpoint lit again.
        if (taken || lit) object.body.remove();
    }
}

void Simulation::set_throttle(int throttle) {
    if (run_.state.runEnded()) return;
    // Compared before the new value is stored: going from 0 or -1 to 1 is a press, while 1
    // followed by 1 is not.
    if (throttle > 0 && run_.state.throttleInput <= 0) controls_.press_throttle();
    run_.state.throttleInput = throttle;
}

void Simulation::set_lean(int lean) {
    if (!run_.state.runEnded()) run_.state.leanInput = lean;
}

void Simulation::start() {
    if (!std::exchange(run_.state.g_start, true)) run_.events.push_back(event::Started{});
}

const std::vector<Event>& Simulation::step() {
    RunState& state = run_.state;
    if (!state.runEnded()) ++state.timplus;
    // Comes before the input is looked at, so the step in which input starts the ride adds no
    // time.
    if (state.g_start) advance_clock();
    if (state.throttleInput != 0 || state.leanInput != 0) start();
    if (state.g_start) {
        controls_.tick();
        if (is_trick_level() && !state.runEnded()) score_tricks();
        advance_objects();
        advance_bodies();
    }
    return hand_over_events();
}

const std::vector<Event>& Simulation::step_objects() {
    if (run_.state.g_start) advance_objects();
    return hand_over_events();
}

void Simulation::advance_clock() {
    if (run_.state.isDead || run_.state.runEnded()) return;
    if (!is_trick_level()) {
        time_ += kClockStep;
    } else if (time_ > kClockStep) {
        time_ -= kClockStep;
    } else {
        // With one clock step or less remaining the time is set to exactly 0, so it never shows as
        // negative.
        time_ = 0;
        run_.end(Outcome::time_over);
        run_.events.push_back(event::TimeOver{});
    }
}

void Simulation::score_tricks() {
    // Still the footing of the previous physics step, as `advance_bodies` clears it later in the
    // frame.
    const Footing& footing = run_.state.footing;
    const physics::Body& frame = run_.rig.chassis.frameBox;
    tricks_.tick({.front_touches = footing.front_wheel,
                  .rear_touches = footing.rear_wheel,
                  .on_ground = footing.any(),
                  .seated = run_.rig.seated(),
                  .vx = frame.velocity().x,
                  .rotation = frame.rotation()});
}

void Simulation::advance_objects() {
    run_.agenda.tick();
    for (const Ways::Meeting& meeting : ways_.advance()) contacts_.mover_meets_changer(meeting.mover, meeting.changer);
}

void Simulation::advance_bodies() {
    // The ground must be ready around each body before the world steps and looks for contacts.
    run_.rig.for_each_body([this](const physics::Body& body) { ground_.prepare_around(body.position()); });
    run_.state.footing = {};
    run_.world.step();
    crashes_.follow_blows();
    run_.rig.check_front_fork();
}

const std::vector<Event>& Simulation::hand_over_events() {
    // Emptied before the swap, so that the run gets back an empty list. The returned reference
    // holds these events only until the next hand-over.
    handed_over_.clear();
    handed_over_.swap(run_.events);
    return handed_over_;
}

}  // namespace kestrane::ride
