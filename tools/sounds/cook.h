// Turns a recipe's blocks into sound files.
#pragma once

#include <filesystem>
#include <vector>

#include "sounds/recipe.h"

namespace kestrane::synth {

/// Writes every `sound` and `song` under `folder`, as WAV or MP3 according to its name. Throws on any failure.
void cook(const std::vector<Block>& recipe, const std::filesystem::path& folder);

}  // namespace kestrane::synth
