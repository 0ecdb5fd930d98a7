// The colour theme of the older menus: two faint copies of the theme's picture across the top of the screen.
#pragma once

#include "platform/display/group.h"

namespace kestrane::variants {

/// Nothing for theme 0. `top` is the visible screen's top edge.
void add_theme_copies(const Group& parent, int theme, double top);

}  // namespace kestrane::variants
