// A box of advice that shows until the player has tapped it away once.
#pragma once

#include <string_view>

#include "platform/core/geometry.h"
#include "platform/display/handle.h"
#include "shell/store/help_flags.h"

namespace kestrane {

class Scene;

/// Shows nothing unless the flag is pending; the tap marks it as seen. `at_once` skips the box's entrance, for a
/// screen built anew for another shape of the window on which the box already stood.
void add_help(Scene& scene, std::string_view text, const Group& parent, HelpFlag flag, Vec2 size, bool at_once = false);

}  // namespace kestrane
