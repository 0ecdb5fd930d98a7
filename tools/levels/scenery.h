// Pictures drawn in scenery lines: trees, houses, ships and the rest. Each stands on the point it is given.
#pragma once

#include <string_view>

#include "levels/pen.h"

namespace kestrane::levels {

bool is_scenery(std::string_view kind);

/// False for a word that names no picture. `size` 1 is a picture's usual size; `base` is where it stands.
bool draw_scenery(Pen& pen, std::string_view kind, Vec2 base, double size);

}  // namespace kestrane::levels
