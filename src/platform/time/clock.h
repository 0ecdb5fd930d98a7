// Game time: frames of exactly 1/60 s, and the timers and transitions that run on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/display/handle.h"
#include "platform/time/tween.h"

namespace kestrane {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

struct Job;

/// A running timer or transition. Every call is harmless on an empty handle and after the end.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    void cancel() const;
    void pause() const;
    void resume() const;
    /// Neither finished nor cancelled.
    bool active() const;

private:
    std::weak_ptr<Job> job_;
};

using Timer = JobHandle;
using Transition = JobHandle;

/// Game code starts things through a `Scope`, which passes itself as their owner.
class Clock {
public:
    static constexpr int kForever = -1;

    /// The number of the running frame, from 1.
    std::int64_t frame_number() const { return frame_number_; }
    double now_ms() const { return static_cast<double>(frame_number_) * kFrameMs; }

    /// A timer fires at most once a frame, at the earliest in the next one, and never catches up.
    Timer start_timer(Lifetime owner, double interval_ms, int times, std::function<void()> action);
    Transition start_tween(Lifetime owner, const Node& node, Tween tween);
    /// Calls `step` every frame with the eased progress. Of `timing`, the object's values are not used.
    Transition start_animation(Lifetime owner, Tween timing, std::function<void(double)> step);

    void cancel_tweens(const Node& node);
    void cancel_tweens(std::string_view tag);
    void pause_tweens(std::string_view tag);
    void resume_tweens(std::string_view tag);

    /// Once a frame, after timers and transitions.
    Signal<> frame;
    /// Once a frame, after `frame`: the physics step's place.
    Signal<> late_frame;

    /// Starts the next frame, ahead of its input.
    void begin_frame() { ++frame_number_; }
    /// The rest of the frame: timers, transitions, `frame`, `late_frame`.
    void finish_frame();

private:
    struct TimerJob;
    struct TransitionJob;

    void run_timers();
    void run_transitions();
    template <class Action>
    void for_tagged(std::string_view tag, Action action);

    std::int64_t frame_number_ = 0;
    std::vector<std::shared_ptr<TimerJob>> timers_;
    std::vector<std::shared_ptr<TransitionJob>> transitions_;
};

}  // namespace kestrane
