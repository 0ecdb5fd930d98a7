// The early game's pads and keys.
#pragma once

#include <functional>

#include "variants/early_game/run.h"

namespace kestrane::variants::early {

/// Also restarts on a tap after a crash.
void add_controls(Run& run, const std::function<void()>& restart);

}  // namespace kestrane::variants::early
