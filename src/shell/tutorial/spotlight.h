// The hole in the tutorial's dimming that shows one control, and the arrow that bobs beside it.
#pragma once

#include "platform/display/handle.h"

namespace kestrane {
class Scope;
}

namespace kestrane::tutorial {

enum class HoleShape { bar, tile, circle };
enum class ArrowSide { left, right };

/// Cuts the hole into `dim` and adds the arrow to `parent`. Both keep to the control for as long as `scope` lasts,
/// and show only while the control does.
void add_spotlight(Scope& scope, const Group& parent, const Group& dim, const Node& control, HoleShape shape,
                   ArrowSide side);

}  // namespace kestrane::tutorial
