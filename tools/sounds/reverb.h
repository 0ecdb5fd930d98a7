// The sound of a room.
#pragma once

#include "sounds/samples.h"

namespace kestrane::synth {

/// The left and right reverberation of `dry` alone, about as loud as it and `seconds` longer, in which time it
/// falls by 60 dB.
Recording reverberate(const Samples& dry, double seconds);

}  // namespace kestrane::synth
