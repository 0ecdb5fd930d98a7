// Measures loudness, and brings a finished mix to its stated loudness without clipping.
#pragma once

#include "sounds/samples.h"

namespace kestrane::synth {

/// The highest peak, with room for the overshoot of MP3 and of resampling.
inline constexpr double kCeilingDecibels = -2;

// Both are in decibels below full scale, weighted much as the ear weighs frequencies, and close to LUFS.

/// The average while it sounds: rests do not count.
double steady_loudness(const Recording& recording);
/// That of the loudest fifth of a second, which is how loud a short sound seems.
double momentary_loudness(const Recording& recording);

/// Also drops the silence at the end.
void master_once(Recording& recording, double loudness);
/// Treats the end as running into the start.
void master_loop(Recording& recording, double loudness);

}  // namespace kestrane::synth
