// What a photo of the workpiece hides while it is taken, and where it is kept: the same on every editor screen.
#pragma once

#include "editor/canvas/canvas.h"
#include "editor/canvas/photo.h"
#include "editor/color_picker/color_picker.h"
#include "editor/screen/panels.h"
#include "editor/screen/status_text.h"
#include "editor/screen/workpiece.h"

namespace kestrane::editor {

/// `controls` holds all that the photo hides; the other parts hide their own aids, panels and texts.
Photo::Hooks photo_hooks(const Group& controls, Canvas& canvas, Panels& panels, ColorPicker& colors, StatusText& status,
                         Workpiece& piece);

}  // namespace kestrane::editor
