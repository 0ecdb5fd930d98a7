// The screen on which a level or an object is drawn. It only stacks the editor's parts and ties them together.
#pragma once

#include "editor/canvas/canvas.h"
#include "editor/canvas/photo.h"
#include "editor/canvas/stamp_picker.h"
#include "editor/screen/commands.h"
#include "editor/screen/desktop_input.h"
#include "editor/screen/help_overlay.h"
#include "editor/screen/level_buttons.h"
#include "editor/screen/naming.h"
#include "editor/screen/pause_menu.h"
#include "editor/screen/readouts.h"
#include "editor/screen/status_text.h"
#include "editor/screen/tool_buttons.h"
#include "editor/screen/workpiece.h"
#include "shell/color_picker/color_picker.h"
#include "shell/scene.h"

namespace kestrane::editor {

class EditorScene : public Scene {
public:
    explicit EditorScene(Game& game);

    Document& document() { return piece_.document(); }
    /// A photo and a test ride that waits for one are seen through first: a screen built anew would lose them.
    Reshaping reshaping() const override;

private:
    Photo::Hooks photo_hooks();
    LevelButtons::Actions level_actions();
    PauseMenu::Actions pause_actions();
    Naming::Hooks naming_hooks();

    void add_pause_button();
    void toggle_panel(Panel panel);
    void update();
    void update_rider();
    void on_named(bool name_was_free);

    EditorWords words_;
    Workpiece piece_;
    // In the order of stacking, from the bottom up.
    Canvas canvas_;
    Group controls_;  ///< All that a photo hides.
    Panels panels_;
    Readouts readouts_;
    ColorPicker colors_;
    StatusText status_;
    Group photo_veil_;
    PauseMenu pause_;
    Naming naming_;
    HelpOverlay help_;
    StampPicker stamps_;
    Photo photo_;

    ToolChoice choice_;
    Commands commands_;
    DesktopInput input_;
    ToolButtons tool_buttons_;
    LevelButtons level_buttons_;
    std::optional<std::pair<int, LevelMode>> rider_shown_;
};

}  // namespace kestrane::editor
