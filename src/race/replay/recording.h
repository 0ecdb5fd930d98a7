// A run, frame by frame. Recordings live in memory only, for as long as the player stays on the level.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ride/vehicles/pose.h"
#include "shell/state/game_state.h"

namespace kestrane::race {

/// What the player did before a step.
struct Inputs {
    int throttle = 0, lean = 0;
    bool started = false, off_the_vehicle = false;
    /// Frames since the scene was entered.
    int timplus = 0;
};

struct ReplayFrame {
    Inputs inputs;
    /// After the step.
    ride::Pose pose;
};

struct Recording {
    /// By `timAd`; frame 0 is the pose before the start.
    std::vector<ReplayFrame> frames;
    /// The restarts at a checkpoint, by the frame at which each broke in.
    std::map<int, SavedCheckpoint> restarts;
};

/// Kept by the `Game`, across restarts of the scene.
struct Recordings {
    /// The current run, which a replay plays.
    Recording replayGL;
    /// The best finished run of this visit, and its clock.
    std::vector<ReplayFrame> replay_load;
    std::optional<double> t;
};

}  // namespace kestrane::race
