/*
 * Steps timers and transitions forward by one fixed frame and drops those that are done.
 * `finish_frame` runs the timers, then the transitions, then emits the two signals. The clock's
 * lists own the jobs and handles refer to them weakly, so cancelling, pausing or the end of an
 * owner only changes what `runs_in` answers; finished jobs are erased after each run's loop. A job
 * first runs in the frame after the one that started it, so a tween started by a timer's action
 * waits a frame.
 */
#include "platform/time/clock.h"

#include <algorithm>

#include "platform/display/leaves.h"

namespace kestrane {
namespace {

/// Sums of 1/60 s fall a hair short of round milliseconds.
constexpr double kToleranceMs = 1e-4;

Vec2* size_of(const Node& node) {
    if (const Shape shape = node.as<ShapeNode>()) return &shape->size;
    if (const Image image = node.as<ImageNode>()) return &image->size;
    return nullptr;
}

/// One number on its way.
struct Track {
    double* value;
    double from, to;
};

// Takes the start values at the moment of the call. A single-axis scale wins over `scale`: with
// `scale` 2 and `x_scale` 1, x goes to 1 and y to 2. Width and height are passed over for a node
// that is neither a shape nor an image.
std::vector<Track> tracks_of(const Node& node, const Tween& tween) {
    std::vector<Track> tracks;
    const auto add = [&](double& value, std::optional<double> target) {
        if (target) tracks.push_back({&value, value, *target});
    };
    add(node->position.x, tween.x);
    add(node->position.y, tween.y);
    add(node->alpha, tween.alpha);
    add(node->scale.x, tween.x_scale ? tween.x_scale : tween.scale);
    add(node->scale.y, tween.y_scale ? tween.y_scale : tween.scale);
    add(node->rotation, tween.rotation);
    if (Vec2* size = size_of(node)) {
        add(size->x, tween.width);
        add(size->y, tween.height);
    }
    return tracks;
}

}  // namespace

struct Job {
    Lifetime owner;
    std::int64_t first_frame = 0;
    bool over = false;
    bool paused = false;

    bool active() const { return !over && owner.alive(); }
    bool runs_in(std::int64_t frame) const { return active() && !paused && frame >= first_frame; }
};

struct Clock::TimerJob : Job {
    double interval_ms = 0, remaining_ms = 0;
    int times_left = 0;
    std::function<void()> action;

    void fire() {
        // Carries the overrun into the next interval, so the rate holds on average: at 25 ms a
        // timer fires in its frames 2, 3, 5 and 6. When the interval is shorter than a frame, the
        // debt is cut to 0.
        remaining_ms = std::max(remaining_ms + interval_ms, 0.0);
        // Set ahead of the action, which therefore finds its own handle inactive at the last
        // firing.
        if (times_left != kForever && --times_left == 0) over = true;
        console::guarded(action);
    }
};

struct Clock::TransitionJob : Job {
    Tween tween;
    /// Either a tween of `node`, or an animation that calls `step`.
    Node node;
    std::function<void(double)> step;
    std::optional<std::vector<Track>> tracks;
    double elapsed_ms = 0;

    void advance() {
        // The object is gone: the tween ends without `on_complete`.
        if (!step && !node) over = true;
        elapsed_ms += kFrameMs;
        const double running_ms = elapsed_ms - tween.delay;
        if (over || running_ms < kToleranceMs) return;

        // 300 ms take 18 frames, and the tolerance keeps a sum that falls just short from needing
        // a 19th. A time of 0 arrives at once, so the division below is not reached.
        const bool arrived = running_ms + kToleranceMs >= tween.time;
        show(arrived ? 1 : ease(tween.easing, running_ms / tween.time));
        // `step` may have cancelled its own job or ended the owner, and then nothing is completed.
        if (!arrived || !active()) return;
        over = true;
        if (tween.on_complete) tween.on_complete();
    }

    void show(double progress) {
        if (step) return step(progress);
        // Left until the delay is over, so that a move made during it shifts the start.
        if (!tracks) tracks = tracks_of(node, tween);
        for (const Track& track : *tracks) *track.value = std::lerp(track.from, track.to, progress);
        // `out_back`, for one, runs past 1, which would carry a fade beyond the valid range.
        if (tween.alpha) node->alpha = std::clamp(node->alpha, 0.0, 1.0);
    }
};

void JobHandle::cancel() const {
    if (const auto job = job_.lock()) job->over = true;
}

void JobHandle::pause() const {
    if (const auto job = job_.lock()) job->paused = true;
}

void JobHandle::resume() const {
    if (const auto job = job_.lock()) job->paused = false;
}

bool JobHandle::active() const {
    const auto job = job_.lock();
    return job && job->active();
}

Timer Clock::start_timer(Lifetime owner, double interval_ms, int times, std::function<void()> action) {
    const Job job{std::move(owner), frame_number_ + 1, times == 0};
    return Timer(timers_.emplace_back(new TimerJob{job, interval_ms, interval_ms, times, std::move(action)}));
}

Transition Clock::start_tween(Lifetime owner, const Node& node, Tween tween) {
    const Job job{std::move(owner), frame_number_ + 1};
    return Transition(transitions_.emplace_back(new TransitionJob{job, std::move(tween), node}));
}

Transition Clock::start_animation(Lifetime owner, Tween timing, std::function<void(double)> step) {
    const Job job{std::move(owner), frame_number_ + 1};
    return Transition(transitions_.emplace_back(new TransitionJob{job, std::move(timing), {}, std::move(step)}));
}

void Clock::cancel_tweens(const Node& node) {
    for (const auto& job : transitions_) {
        if (!job->step && job->node == node) job->over = true;
    }
}

template <class Action>
void Clock::for_tagged(std::string_view tag, Action action) {
    for (const auto& job : transitions_) {
        if (job->tween.tag == tag) action(*job);
    }
}

void Clock::cancel_tweens(std::string_view tag) {
    for_tagged(tag, [](Job& job) { job.over = true; });
}

void Clock::pause_tweens(std::string_view tag) {
    // A flag and not a count: one resume undoes several pauses, by tag or by handle.
    for_tagged(tag, [](Job& job) { job.paused = true; });
}

void Clock::resume_tweens(std::string_view tag) {
    for_tagged(tag, [](Job& job) { job.paused = false; });
}

void Clock::finish_frame() {
    run_timers();
    run_transitions();
    frame.emit();
    late_frame.emit();
}

void Clock::run_timers() {
    std::vector<TimerJob*> due;
    for (const auto& timer : timers_) {
        if (!timer->runs_in(frame_number_)) continue;
        timer->remaining_ms -= kFrameMs;
        if (timer->remaining_ms < kToleranceMs) due.push_back(timer.get());
    }
    // Most overdue first: new timers of 5 and 10 ms stand at about -11.7 and -6.7 after one frame,
    // so the 5 ms one leads. Ties keep their starting order.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->remaining_ms < b->remaining_ms; });
    for (TimerJob* timer : due) {
        // Asked again, since an earlier action may have cancelled or paused this timer. The raw
        // pointers outlast a growing list, as it holds the jobs by pointer and erases none before
        // this loop ends.
        if (timer->runs_in(frame_number_)) timer->fire();
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->active(); });
}

void Clock::run_transitions() {
    // By index, since a completion handler may start further transitions.
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
        TransitionJob* job = transitions_[i].get();
        if (job->runs_in(frame_number_)) console::guarded([job] { job->advance(); });
    }
    std::erase_if(transitions_, [](const auto& job) { return !job->active(); });
}

}  // namespace kestrane
