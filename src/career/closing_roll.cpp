/*
 * Schedules the whole roll on the scope in one go, each step timed from the call to `play`.
 */
#include "career/closing_roll.h"

#include "platform/display/group.h"

namespace kestrane::career {
namespace {

constexpr double kOpeningPauseMs = 2000;
constexpr double kFadeMs = 1000;
constexpr double kCardStaysMs = 3500;
constexpr double kLastPauseMs = 200;

}  // namespace

void ClosingRoll::play(Scope& scope, std::function<void()> done) const {
    card->alpha = 0;
    if (credits) {
        card->position.y = distance;
        // Captures the card's handle, not `this`, as the roll may be a local that is gone by then.
        scope.after(kOpeningPauseMs, [card = card] { card->alpha = 1; });
        scope.tween(credits, {.time = time_ms, .delay = kOpeningPauseMs, .y = -distance});
        scope.tween(card, {.time = time_ms, .delay = kOpeningPauseMs, .y = 0});
    } else {
        scope.tween(card, {.time = kFadeMs, .delay = kOpeningPauseMs, .alpha = 1});
    }

    // With a `time_ms` of 20000 the card starts to fade at 25500 and `done` runs at 26700.
    const double card_leaves_ms = kOpeningPauseMs + (credits ? time_ms : kFadeMs) + kCardStaysMs;
    scope.tween(card, {.time = kFadeMs, .delay = card_leaves_ms, .alpha = 0});
    scope.after(card_leaves_ms + kFadeMs + kLastPauseMs, std::move(done));
}

}  // namespace kestrane::career
