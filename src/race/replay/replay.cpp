/*
 * Keeps a run frame by frame, as the inputs before a step and the pose after it, under the ride's
 * frame number timAd. A live ride writes these frames and, on finishing faster than the kept best,
 * copies them for the ghost. With gWS.replay set, play_inputs() feeds the inputs back before each
 * step and play_pose() corrects the outcome after it. Both modes hang on the ride's stepping and
 * stepped signals and share the Recordings kept from scene to scene.
 */
#include "race/replay/replay.h"

#include "platform/runtime/platform.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::race {

using ride::Exit;
using ride::Menu;

Replay::Replay(ride::Ride& ride) : ride_(ride), kept_(ride.game.kept<Recordings>()) {
    ride.leaving.connect(ride.scene.scope(), [this](Exit exit) { forget(exit); });
    ride.game.gWS.replay ? start_playing() : start_recording();
}

void Replay::start_recording() {
    if (ride_.setup.resume) {
        // The change is made to a copy, so gWS keeps its checkpoint as it was. The frames recorded
        // so far stay, since the run goes on.
        SavedCheckpoint restart = ride_.game.gWS.save_checkpoint;
        restart.start = true;
        kept_.replayGL.restarts[ride_.timAd()] = restart;
    } else {
        kept_.replayGL = {};
    }
    add_ghost();

    Scope& scope = ride_.scene.scope();
    // Read ahead of the step, which may change the state, and held in inputs_ until record() pairs
    // them with the pose.
    ride_.stepping.connect(scope, [this] {
        const ride::RunState& state = ride_.state();
        inputs_ = {state.throttleInput, state.leanInput, state.g_start, state.dismounted, state.timplus};
    });
    ride_.stepped.connect(scope, [this] {
        if (ride_.menu() == Menu::none) record();
        show_ghost();
    });
    ride_.on<ride::event::Finished>([this](const auto&) {
        // The last frame must be in before keep_if_best() copies them all. Recording the same
        // frame twice only overwrites it.
        record();
        keep_if_best();
    });
    ride_.on<ride::event::TimeOver>([this](const auto&) { record(); });
}

void Replay::record() {
    std::vector<ReplayFrame>& frames = kept_.replayGL.frames;
    // A frame's index is its timAd: at 120 the vector becomes 121 long. Later frames are dropped,
    // and a jump ahead fills the gap with default ones.
    frames.resize(ride_.timAd() + 1);
    frames.back() = {inputs_, ride_.simulation.rig().pose()};
}

/// By the clock alone, also on a trick level.
void Replay::keep_if_best() const {
    const double time = ride_.simulation.run_time();
    // An equal time keeps the older run: with 31.5 kept, 31.5 returns here and 31.4 replaces it.
    if (kept_.t && time >= *kept_.t) return;
    kept_.t = time;
    kept_.replay_load = kept_.replayGL.frames;
}

void Replay::add_ghost() {
    // When no ghost is made, ghost_ stays as default-built, and show_ghost() tells this by its
    // missing group.
    if (kept_.replay_load.empty() || !ride_.setup.settings.ghost_on || ride_.is_online_race()) return;
    const Group& layer = ride_.layers.ghostGroup;
    ghost_smoke_.emplace(layer, ride_.game.platform.random);
    ghost_ = ride::Figure(layer, ride_.setup.look, ride::FigureStyle::grey);
    if (!ride_.simulation.has_vehicle()) ghost_.hide_vehicle();
    show_ghost();
}

void Replay::show_ghost() {
    if (!ghost_.group()) return;
    // A best run of 900 frames ends at index 899, so at timAd 900 the ghost goes. The test also
    // keeps the index below in range.
    if (ride_.timAd() >= std::ssize(kept_.replay_load) || ride_.state().runEnded())
        return ride_.layers.ghostGroup->clear();
    const ReplayFrame& frame = kept_.replay_load[ride_.timAd()];
    ghost_.show(frame.pose);
    if (frame.inputs.throttle > 0 && ride_.simulation.has_vehicle() && ride::blows_smoke(ghost_.par())) {
        ghost_smoke_->emit(ride::kThrottlePuff, frame.pose.on_frame(ghost_.par().exhaust()));
    }
    ghost_smoke_->update();
}

void Replay::start_playing() {
    Game& game = ride_.game;
    add_text(ride_.layers.hudGroup, game.language.get_text("replay"), Layout(game).bottom_centre({402, 458}), 26,
             ride_.setup.LineColor());
    ride_.stepping.connect(ride_.scene.scope(), [this] { play_inputs(); });
    ride_.stepped.connect(ride_.scene.scope(), [this] { play_pose(); });
}

void Replay::play_inputs() const {
    ride::Simulation& simulation = ride_.simulation;
    const ride::RunState& state = simulation.state();
    if (ride_.menu() != Menu::none) return;
    // A frame holds the inputs that led to it, so the coming step needs those of the next frame.
    const int next = ride_.timAd() + 1;
    const Recording& recording = kept_.replayGL;

    // Where the player went back to a checkpoint, so does the replay: a dead rider could not ride on otherwise.
    if (const auto restart = recording.restarts.find(next); restart != recording.restarts.end()) {
        ride_.game.gWS.save_checkpoint = restart->second;
        return ride_.scene.change_scene(ride::kGameScene);
    }
    if (next >= std::ssize(recording.frames)) return;
    // The recorded inputs start the run, but no sooner than the first stars and checkpoints count as they did.
    const int starts_at = std::min(recording.frames[next].inputs.timplus, ride::RunState::kGraceFrames);
    // Until the start is due, neutral inputs go in. A wait longer than kGraceFrames is thus cut to
    // it, and a shorter one is kept.
    const Inputs inputs = state.g_start || state.timplus >= starts_at ? recording.frames[next].inputs : Inputs{};
    if (inputs.started) simulation.start();
    if (inputs.off_the_vehicle && !state.dismounted) simulation.bail_out();
    if (inputs.throttle != state.throttleInput) simulation.set_throttle(inputs.throttle);
    simulation.set_lean(inputs.lean);
}

/// The same inputs give the same run, so this seldom has anything to put right.
void Replay::play_pose() const {
    const std::vector<ReplayFrame>& frames = kept_.replayGL.frames;
    if (!ride_.state().g_start || ride_.menu() != Menu::none || ride_.timAd() >= std::ssize(frames)) return;
    ride::Rig& rig = ride_.simulation.rig();
    const ride::Pose& pose = frames[ride_.timAd()].pose;
    if (rig.pose() != pose && !kept_.replayGL.restarts.contains(ride_.timAd())) rig.place(pose);
}

void Replay::forget(Exit exit) const {
    // Other exits keep the recordings, for a replay or for the next run's ghost.
    if (exit == Exit::level) kept_ = {};
}

}  // namespace kestrane::race
