// What the build makes of a world's recipe: each level's career file and its picture, thresholds from its proof.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/builder.h"
#include "levels/proof.h"

namespace kestrane::levels {

using Path = std::filesystem::path;

/// The proof of a level, kept under its title; empty when there is none.
Path proof_file(const Path& proofs, const std::string& title);

/// Where the rider of the level's proof rides, for its picture; empty when it has no proof.
std::vector<Vec2> proof_path(const Level& level, const Path& proofs, const std::string& title);

/// Throws when a level has no proof, or its proof no longer wins it. Returns the files that it read.
std::vector<Path> make_world(const WorldRecipe& world, const Path& resources, const Path& proofs);

/// Holding the throttle and nothing else, for a minute.
Proof throttle_alone();

}  // namespace kestrane::levels
