// Turns a level's recipe into the level itself, by walking a pen along the ground from the start.
#pragma once

#include "level_file/level.h"
#include "levels/recipe.h"

namespace kestrane::levels {

/// How much slower than its proof a level's gold time is, by tier; silver and bronze follow from gold.
struct Slack {
    double gold, silver, bronze;
};

struct BuiltLevel {
    std::string title;
    int tier = 1;
    /// Without thresholds, which come from the proof.
    Level level;
    /// A factor of the recipe's own, for a level whose proof is far better than a person can ride.
    double gold_slack = 0;
};

/// Throws `RecipeError` for an unknown word or a bad number.
BuiltLevel build_level(const WorldRecipe& world, const LevelRecipe& recipe);

/// From a proof's result, seconds or points.
Thresholds thresholds_for(const BuiltLevel& built, double proof_result);

}  // namespace kestrane::levels
