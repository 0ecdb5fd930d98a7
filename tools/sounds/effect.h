// Makes a sound effect from a `sound` block: waves and patches, each placed at its time.
#pragma once

#include "sounds/patch.h"
#include "sounds/recipe.h"

namespace kestrane::synth {

/// Mono.
Recording make_effect(const Block& block, const Patches& patches);

}  // namespace kestrane::synth
