/*
 * Starts everything on the shared clock with this scope as the owner, which is how the clock knows
 * to drop a job once the scope has ended.
 */
#include "platform/time/scope.h"

#include "platform/display/node.h"

namespace kestrane {

Timer Scope::after(double delay_ms, std::function<void()> action) {
    return every(delay_ms, std::move(action), 1);
}

Timer Scope::every(double interval_ms, std::function<void()> action, int times) {
    return clock_.start_timer(*this, interval_ms, times, std::move(action));
}

Connection Scope::each_frame(std::function<void()> action) {
    return clock_.frame.connect(*this, std::move(action));
}

Transition Scope::tween(const Node& node, Tween tween) {
    return clock_.start_tween(*this, node, std::move(tween));
}

Transition Scope::animate(Tween timing, std::function<void(double)> step) {
    return clock_.start_animation(*this, std::move(timing), std::move(step));
}

Transition Scope::fade_out_and_remove(const Node& node, double time_ms, double delay_ms) {
    // Removal hangs on completion: if the fade is cancelled halfway, the object stays, half
    // transparent.
    return tween(node, {.time = time_ms, .delay = delay_ms, .alpha = 0, .on_complete = [node] { node->remove(); }});
}

}  // namespace kestrane
