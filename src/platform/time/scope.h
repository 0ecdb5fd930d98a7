// The owner of timers, transitions, listeners and requests: what is started through a scope dies with it.
#pragma once

#include "platform/time/clock.h"

namespace kestrane {

/// A scene has one, and so has the program. An overlay or widget that can go before its scene does keeps its own,
/// as a member. It converts to the `Lifetime` that signals and requests ask for; `renew()` cancels everything.
class Scope : public LifetimeOwner {
public:
    explicit Scope(Clock& clock) : clock_(clock) {}

    Clock& clock() const { return clock_; }

    Timer after(double delay_ms, std::function<void()> action);
    Timer every(double interval_ms, std::function<void()> action, int times = Clock::kForever);
    Connection each_frame(std::function<void()> action);

    Transition tween(const Node& node, Tween tween);
    /// For values that a `Tween` has no field for: `step` gets the eased progress, exactly 1 at the end.
    Transition animate(Tween timing, std::function<void(double)> step);
    /// Removes the object at the end.
    Transition fade_out_and_remove(const Node& node, double time_ms, double delay_ms = 0);
    /// Stops the object's transitions where they are, whichever scope started them.
    void cancel_tweens(const Node& node) { clock_.cancel_tweens(node); }

private:
    Clock& clock_;
};

}  // namespace kestrane
