// How the career and a challenge end: credits roll out at the top while a last card rises and stays a while.
#pragma once

#include <functional>

#include "platform/time/scope.h"

namespace kestrane::career {

struct ClosingRoll {
    /// Without credits the card just fades in.
    Group credits;
    Group card;
    /// How far both travel, and how long that takes.
    double distance = 0;
    double time_ms = 0;

    /// Calls `done` when the card has faded away.
    void play(Scope& scope, std::function<void()> done) const;
};

}  // namespace kestrane::career
