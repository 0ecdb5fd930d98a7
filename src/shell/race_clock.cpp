/*
 * Turns frame numbers into the seconds left in a round, once a frame, and puts them in
 * `gWS.timeGlob`. The first period may be shorter; those after it last the full 180 seconds.
 */
#include "shell/race_clock.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"

namespace kestrane {

RaceClock::RaceClock(Game& game) : game_(game), scope_(game.platform.clock) {}

void RaceClock::start_race_timer(int seconds) {
    period_ = std::clamp(seconds, 1, kRoundSeconds);
    first_frame_.reset();
    scope_.renew();
    scope_.each_frame([this] { checkTimeUpdate(); });
}

void RaceClock::stop_race_timer() {
    scope_.renew();
}

std::string RaceClock::label() const {
    if (!seconds_left_) return word(words_.before_first_tick);
    const int left = *seconds_left_;
    if (left >= kEndsAt && left <= kStartsAt) return word(words_.until_end) + std::to_string(left - kEndsAt);
    // Below `kEndsAt` the wait runs over into the next round: 5 left gives 5 + 180 - 175 = 10,
    // while 178 left gives 3.
    const int until_start = left > kStartsAt ? left - kStartsAt : left + kRoundSeconds - kStartsAt;
    return word(words_.until_start) + std::to_string(until_start);
}

std::string RaceClock::word(std::string_view text) const {
    return words_.translated ? game_.language.get_text(text) : std::string(text);
}

void RaceClock::checkTimeUpdate() {
    const std::int64_t now = scope_.clock().frame_number();
    if (!first_frame_) first_frame_ = now;
    const double elapsed = static_cast<double>(now - *first_frame_) / kFramesPerSecond;
    seconds_left_ = period_ - static_cast<int>(std::nearbyint(elapsed));
    game_.gWS.timeGlob = *seconds_left_;

    if (seconds_left_ == 0) {
        console::print("RELOAD");
        // The 0 stands for this frame; the next one counts down from 180 again.
        period_ = kRoundSeconds;
        first_frame_ = now;
    }
}

}  // namespace kestrane
