// Decides how many frames of game time the real time that has passed is worth.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/time/clock.h"

namespace kestrane {

class FramePacer {
public:
    /// After a longer stall the game goes on from where it was instead of racing to catch up.
    static constexpr int kMostFramesAtOnce = 8;

    int frames_due(double elapsed_ms) {
        // A 60 Hz monitor never ticks quite evenly; taking it at its word avoids a doubled or dropped frame.
        if (std::abs(elapsed_ms - kFrameMs) < kJitterMs) elapsed_ms = kFrameMs;
        owed_ms_ = std::min(owed_ms_ + elapsed_ms, kMostFramesAtOnce * kFrameMs);
        const int frames = static_cast<int>(owed_ms_ / kFrameMs + 1e-9);
        owed_ms_ -= frames * kFrameMs;
        return frames;
    }

private:
    static constexpr double kJitterMs = 0.5;

    /// The first frame is due at once.
    double owed_ms_ = kFrameMs;
};

}  // namespace kestrane
