// What one audio channel is doing, as plain data that moves on frame by frame.
#pragma once

#include <cstdint>
#include <optional>

namespace kestrane::audio {

struct Clip;

/// A level that can travel evenly to another over a number of frames, and ends exactly there.
class Ramp {
public:
    explicit Ramp(double value) : value_(value), target_(value) {}

    double value() const { return value_; }
    bool moving() const { return frames_left_ > 0; }

    /// Takes at least one frame.
    void move_to(double target, double ms);
    void advance();

private:
    double value_;
    double target_;
    int frames_left_ = 0;
};

/// One playing of a clip.
struct Voice {
    Clip* clip = nullptr;
    bool loop = false;
    double pitch = 1;
    double played_seconds = 0;
    /// The voice's own fade in or out, on top of the channel's volume.
    Ramp envelope{1};
    bool fading_out = false;
};

struct Channel {
    Ramp volume{1};
    std::optional<Voice> voice;
    /// Counts the voices started here, so that the speaker can tell a new one from the one before.
    std::uint64_t starts = 0;
    /// The latest voice was stopped, as opposed to running out.
    bool cut_short = false;

    void start(const Voice& next);
    void stop();
    /// Moves the volume and the voice's envelope on by one frame.
    void advance_levels();
    /// Moves the voice on by one frame, and ends it when its clip or its fade-out is over.
    void advance_voice();
};

}  // namespace kestrane::audio
