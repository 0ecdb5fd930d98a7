// Records a live ride and shows the own-best ghost beside it, or, with `gWS.replay` set, plays the last run back.
#pragma once

#include <optional>

#include "race/replay/recording.h"
#include "ride/ride.h"
#include "ride/view/smoke.h"

namespace kestrane::race {

class Replay {
public:
    explicit Replay(ride::Ride& ride);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

private:
    void start_recording();
    void record();
    void keep_if_best() const;
    void add_ghost();
    void show_ghost();

    void start_playing();
    void play_inputs() const;
    void play_pose() const;

    void forget(ride::Exit exit) const;

    ride::Ride& ride_;
    Recordings& kept_;
    Inputs inputs_;
    ride::Figure ghost_;
    std::optional<ride::Smoke> ghost_smoke_;
};

}  // namespace kestrane::race
