/*
 * Keeps a channel's time by counting game frames: levels advance first, then the voice, which ends
 * here by fading out, by being stopped or by reaching its clip's length.
 */
#include "platform/audio/channel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/clip.h"

namespace kestrane::audio {
namespace {

constexpr double kFramesPerSecond = 60;
/// Sums of sixtieths fall just short of the whole that they should make.
constexpr double kRounding = 1e-9;

}  // namespace

void Ramp::move_to(double target, double ms) {
    target_ = target;
    // 100 ms gives 6 frames, 10 ms rounds up to 1, and 0 ms still takes 1.
    frames_left_ = std::max(1, static_cast<int>(std::ceil(ms * kFramesPerSecond / 1000 - kRounding)));
}

void Ramp::advance() {
    if (!moving()) return;
    // Sharing the remaining distance among the remaining frames keeps the steps even: 0 to 1 in 4
    // frames gives 0.25, 0.5, 0.75, 1.
    value_ = frames_left_ == 1 ? target_ : value_ + (target_ - value_) / frames_left_;
    --frames_left_;
}

void Channel::start(const Voice& next) {
    voice = next;
    cut_short = false;
    ++starts;
}

void Channel::stop() {
    if (!voice) return;
    voice.reset();
    cut_short = true;
}

void Channel::advance_levels() {
    volume.advance();
    if (voice) voice->envelope.advance();
}

void Channel::advance_voice() {
    if (!voice) return;
    voice->played_seconds += voice->pitch / kFramesPerSecond;
    if (voice->fading_out && !voice->envelope.moving()) {
        stop();
    } else if (!voice->loop && voice->played_seconds >= *voice->clip->seconds - kRounding) {
        // Not stop(): cut_short must stay false, so that the speaker lets the tail play out.
        voice.reset();
    }
}

}  // namespace kestrane::audio
