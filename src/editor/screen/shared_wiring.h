// What every editor screen wires alike: what a photo hides and where it is kept, the pause button in the top right
// corner, and the opening and closing of the sliding panels.
#pragma once

#include <functional>

#include "editor/canvas/canvas.h"
#include "editor/canvas/photo.h"
#include "editor/screen/panels.h"
#include "editor/screen/status_text.h"
#include "editor/screen/tool_choice.h"
#include "editor/screen/workpiece.h"
#include "shell/color_picker/color_picker.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

/// `controls` holds all that the photo hides; the other parts hide their own aids, panels and texts.
Photo::Hooks photo_hooks(const Group& controls, Canvas& canvas, Panels& panels, ColorPicker& colors, StatusText& status,
                         Workpiece& piece);

/// The button that opens the pause menu, which `pause` does.
void add_pause_button(Game& game, const Group& controls, std::function<void()> pause);

/// Opens or closes a panel, unless the canvas is busy; the right one closes the tool menus first.
void toggle_panel(Panel panel, ToolChoice& choice, Canvas& canvas, Panels& panels, ColorPicker& colors);

}  // namespace kestrane::editor
