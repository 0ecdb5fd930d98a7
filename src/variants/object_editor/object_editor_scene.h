// The stand-alone object editor: draws an object stamp, keeps it in the shorter object layout and can send it to
// the game server. It stacks the level editor's parts with a toolbar of its own.
#pragma once

#include "editor/canvas/canvas.h"
#include "editor/canvas/photo.h"
#include "editor/canvas/stamp_picker.h"
#include "editor/screen/commands.h"
#include "editor/screen/desktop_input.h"
#include "editor/screen/help_overlay.h"
#include "editor/screen/naming.h"
#include "editor/screen/pause_menu.h"
#include "editor/screen/publishing.h"
#include "editor/screen/readouts.h"
#include "editor/screen/status_text.h"
#include "editor/screen/tool_buttons.h"
#include "editor/screen/workpiece.h"
#include "shell/color_picker/color_picker.h"
#include "shell/scene.h"

namespace kestrane::variants {

/// The tools of this editor: no mines, portals or ways, and nothing that moves or turns an item.
extern const editor::ToolSet kObjectTools;

class ObjectEditorScene : public Scene {
public:
    explicit ObjectEditorScene(Game& game);
    /// Leaves word of a welcome not yet tapped away to the screen built anew in its place, if it is.
    ~ObjectEditorScene() override;
    ObjectEditorScene(const ObjectEditorScene&) = delete;
    ObjectEditorScene& operator=(const ObjectEditorScene&) = delete;

    editor::Document& document() { return piece_.document(); }
    const editor::Workpiece& piece() const { return piece_; }

    // No button leads to these two.
    /// Asks first, saves, and then sends the object.
    void upload();
    /// Saves, and rides the object as a level.
    void test_ride();

private:
    editor::Photo::Hooks photo_hooks();
    void add_object_buttons();
    void add_pause_button();
    void toggle_panel(editor::Panel panel);
    void close_help();
    void start_upload();
    void welcome(bool at_once = false);

    editor::EditorWords words_;
    editor::Workpiece piece_;
    // In the order of stacking, from the bottom up.
    editor::Canvas canvas_;
    Group controls_;  ///< All that a photo hides.
    editor::Panels panels_;
    editor::Readouts readouts_;
    ColorPicker colors_;
    editor::StatusText status_;
    Group photo_veil_;
    editor::PauseMenu pause_;
    editor::Naming naming_;
    editor::HelpOverlay help_;
    editor::StampPicker stamps_;
    editor::Photo photo_;
    Group welcome_layer_;  ///< The one-time welcome box, above all else.

    editor::ToolChoice choice_;
    editor::Commands commands_;
    editor::DesktopInput input_;
    editor::ToolButtons tool_buttons_;
    /// Its own, so that leaving ends an upload.
    editor::Publisher upload_;
};

}  // namespace kestrane::variants
