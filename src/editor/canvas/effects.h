// The editor's fragment filters. The grid is one of them on one rectangle, so it costs the same at any zoom.
#pragma once

#include "editor/document/camera.h"
#include "platform/display/filter.h"

namespace kestrane {
class Stage;
}

namespace kestrane::editor {

/// Makes "setka" and "brighten" known to the stage.
void define_effects(Stage& stage);
/// Puts the earlier grid in the place of "setka": one-pixel lines every `size` pixels, open where they cross.
void define_setka2(Stage& stage);

/// "setka" with its lines on the world's multiples of ten, on a screen that shows `view`.
Filter grid_filter(const Camera& camera, const Box& view);

}  // namespace kestrane::editor
