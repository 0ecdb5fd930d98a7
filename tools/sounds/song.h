// Performs and mixes a `song` block.
#pragma once

#include "sounds/patch.h"
#include "sounds/recipe.h"

namespace kestrane::synth {

/// A stereo loop.
Recording make_song(const Block& block, const Patches& patches);

}  // namespace kestrane::synth
