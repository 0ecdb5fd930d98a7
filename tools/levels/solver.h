// Searches for a run that wins a level, with the real simulation and inputs that a person could make.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "levels/proof.h"

namespace kestrane::levels {

struct SolverOptions {
    /// Seconds of search before giving up.
    double budget = 240;
    /// Runs looked ahead at once, each in a forked copy of the search.
    int parallel = 3;
    /// The search draws its choices from this, so that another seed tries other roads.
    unsigned seed = 1;
    std::function<void(const std::string&)> progress;
};

/// A finishing proof, or nothing when the budget ran out. On a trick level the proof also scores well.
std::optional<Proof> solve(const Level& level, const SolverOptions& options = {});

}  // namespace kestrane::levels
