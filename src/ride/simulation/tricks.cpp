/*
 * Collects the points of wheelies, flips and jumps in a combo, and banks them times the multiplier
 * once both wheels touch with the rider seated. Each tick scores the two wheelies and the flight
 * first and settles the landing last. Losing the seat throws the open combo away.
 */
#include "ride/simulation/tricks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kestrane::ride {
namespace {

/// A wheelie scores after this many ticks, and ends when its wheel has been in the air for the second number.
constexpr int kWheelieRunUp = 60, kWheelieGap = 30;
constexpr int kJumpRunUp = 30;
constexpr double kJumpRate = 0.02;
/// Flips are measured from this airborne tick.
constexpr int kFlipStart = 3;
constexpr double kFlipTurn = 270;
constexpr int kFlipPoints = 500;
constexpr std::size_t kMostNames = 4;

int whole(double speed, double rate) {
    return static_cast<int>(std::abs(speed) * rate);
}

}  // namespace

void Tricks::tick(const TrickTick& now) {
    score(back_wheel_, now.rear_touches, now.front_touches, now);
    score(front_wheel_, now.front_touches, now.rear_touches, now);
    if (!now.rear_touches && !now.front_touches && now.seated) score_flight(now);
    // Only a flight past the run-up is cleared. A hop of 10 ticks stays counted, and the next one
    // goes on from 11.
    if (now.on_ground && wheel_jump_ > kJumpRunUp) wheel_jump_ = 0;

    const bool landed = now.rear_touches && now.front_touches;
    if (landed && now.seated) {
        // Multiplied in 64 bits and then capped, so a huge combo cannot overflow the score. 120
        // points at a multiplier of 3 bank 360.
        const std::int64_t total = ball_all_ + std::int64_t{combo_.ball} * combo_.combo;
        ball_all_ = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    }
    if (landed) trick_save_.reset();
    if (landed || !now.seated) combo_ = {};
}

void Tricks::score(Wheelie& wheelie, bool touches, bool other_touches, const TrickTick& now) {
    if (touches && !other_touches && now.seated) {
        wheelie.ticks_off_ground = 0;
        const int pace = whole(now.vx, wheelie.speed_rate);
        // A tick too slow for a whole point does not advance the run-up. The 61st counted tick
        // names the trick and is the first to pay: at 350 points per second the back wheel has a
        // pace of 3 and earns 9.
        if (pace > 0 && ++wheelie.counted_ticks == kWheelieRunUp + 1) {
            count(wheelie.trick);
            name(wheelie.trick);
        }
        if (wheelie.counted_ticks > kWheelieRunUp) add_points(pace * pace);
        return;
    }
    if (!touches) ++wheelie.ticks_off_ground;
    const bool over = other_touches || (!touches && wheelie.ticks_off_ground > kWheelieGap);
    // An unfinished run-up is kept, so 40 ticks now and 21 later still make a wheelie.
    if (over && wheelie.counted_ticks > kWheelieRunUp) wheelie.counted_ticks = 0;
}

void Tricks::score_flight(const TrickTick& now) {
    if (++wheel_jump_ == kFlipStart) flip_reference_ = now.rotation;
    if (wheel_jump_ >= kFlipStart) {
        // A flip scores at three quarters of a turn, but the reference moves by a whole one. After
        // a front flip at 271 degrees the next needs more than 630, so swaying around 270 does not
        // score twice.
        if (now.rotation - flip_reference_ > kFlipTurn) score_flip(Trick::front_flip, 360);
        if (now.rotation - flip_reference_ < -kFlipTurn) score_flip(Trick::back_flip, -360);
    }
    if (wheel_jump_ <= kJumpRunUp) return;
    const bool becomes_jump = wheel_jump_ == kJumpRunUp + 1;
    // Without this a jump that begins the combo would be multiplied by 0. A multiplier already
    // earned is not raised by a jump.
    if (becomes_jump && combo_.combo == 0) combo_.combo = 1;
    if (const int points = whole(now.vx, kJumpRate); points > 0) {
        if (becomes_jump) name(Trick::jump);
        add_points(points);
    }
}

void Tricks::score_flip(Trick flip, double turn) {
    flip_reference_ += turn;
    name(flip);
    count(flip);
    add_points(kFlipPoints);
    // Must follow `add_points`, which switches the multiplier back on.
    combo_.shows_multiplier = false;
}

void Tricks::add_points(int points) {
    combo_.ball += points;
    combo_.shows_multiplier = true;
}

/// The same trick twice in a row raises the multiplier once.
void Tricks::count(Trick trick) {
    if (trick_save_ != trick) ++combo_.combo;
    trick_save_ = trick;
}

void Tricks::name(Trick trick) {
    if (combo_.names.size() == kMostNames) {
        // The fifth name clears all four before it and stands alone.
        combo_.names.clear();
        combo_.elided = true;
    }
    combo_.names.push_back(trick);
}

}  // namespace kestrane::ride
