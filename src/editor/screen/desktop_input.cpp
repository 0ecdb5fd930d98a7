/*
 * Turns key and mouse events into calls on the canvas, the tool choice, the pause menu and the
 * commands. on_key() sorts them: the stroke key first, then releases, then what may repeat, and
 * last what acts once for each press. Flags for control, shift and the yes key are set by the
 * press and cleared by the release, so a release without its press does nothing. The mouse works
 * straight on the document's camera, panning with the right button and zooming with the wheel.
 */
#include "editor/screen/desktop_input.h"

#include <cctype>

#include "editor/canvas/canvas.h"
#include "editor/canvas/photo.h"
#include "editor/screen/commands.h"
#include "editor/screen/help_overlay.h"
#include "editor/screen/naming.h"
#include "editor/screen/pause_menu.h"
#include "editor/screen/tool_choice.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/dialog.h"
#include "shell/ui/keys.h"

namespace kestrane::editor {
namespace {

struct ToolKey {
    std::string_view key;
    Tool tool;
    std::optional<ToolMenu> menu;
    bool closes_color_panel = false;
};

constexpr ToolKey kToolKeys[] = {
    {"q", Tool::lines},
    {"w", Tool::brush},
    {"e", Tool::eraser},
    {"r", Tool::rotate, {}, true},
    {"space", Tool::move, {}, true},
    {"1", Tool::bomb, ToolMenu::hazard, true},
    {"2", Tool::speed_boost, ToolMenu::bonus},
    {"3", Tool::change_gravity, ToolMenu::bonus},
    {"4", Tool::low_gravity, ToolMenu::bonus},
    {"5", Tool::normal_gravity, ToolMenu::bonus},
    {"6", Tool::checkpoint, ToolMenu::bonus},
    {"7", Tool::star, ToolMenu::bonus},
    {"8", Tool::change_gravity, ToolMenu::bonus},
    {"9", Tool::portal, ToolMenu::bonus},
    {"0", Tool::way, ToolMenu::bonus},
};

constexpr std::string_view kSavedColorKeys[] = {"numPad1", "numPad2", "numPad3"};

/// The finger that the key "a" stands for, and where it comes down and lifts.
constexpr Finger kKeyFinger{-2, {100, 100}};
// From the second event of a stroke on, x is this plus the count, so 22, 23, 24, while y stays
// 100.
constexpr double kKeyStrokeLeft = 20;

bool is_control(std::string_view key) {
    return key == "leftControl" || key == "leftCommand";
}

}  // namespace

// The number rows run from 1 to 9 and then 0, and the last match wins: a set with the portal but
// without the way gives "9". With no match the result is empty.
std::string_view last_number_key(const ToolSet& set) {
    std::string_view last;
    for (const ToolKey& entry : kToolKeys) {
        const bool number = entry.key.size() == 1 && std::isdigit(static_cast<unsigned char>(entry.key[0]));
        if (number && offers(set, entry.tool)) last = entry.key;
    }
    return last;
}

DesktopInput::DesktopInput(Game& game, const Lifetime& scene, Parts parts)
    : game_(game), parts_(parts), desktop_(game.gWS.load_pc) {
    Input& input = game.platform.input;
    // Connected without the desktop test, because the stroke key works on other devices too.
    input.key.connect(scene, [this](const KeyEvent& key) { on_key(key); });
    if (desktop_) input.mouse.connect(scene, [this](const MouseEvent& mouse) { on_mouse(mouse); });
}

void DesktopInput::on_key(const KeyEvent& key) {
    if (key.name == "a") return stroke_by_key(key);
    if (!desktop_) return;
    const bool shortcuts_apply = !parts_.naming.is_shown() && !game_.dialog.is_open() && !game_.gWS.tutorial_show;
    // Releases go through even while shortcuts are off, or a key let go under a dialog would count
    // as held from then on.
    if (key.released()) return on_release(key.name, shortcuts_apply);
    if (!shortcuts_apply) return;
    on_repeatable(key.name);
    if (key.repeat) return;
    on_tool_key(key.name);
    on_command_key(key.name);
}

/// Holding the key drags the current tool along a fixed path, a point for each repeat.
void DesktopInput::stroke_by_key(const KeyEvent& key) {
    Canvas& canvas = parts_.canvas;
    if (key.released()) {
        // Resetting the count lets the next press begin a new stroke; a release with no stroke
        // behind it is ignored.
        if (std::exchange(stroke_steps_, 0) > 0) canvas.touch(TouchPhase::ended, kKeyFinger);
    } else if (++stroke_steps_ == 1) {
        canvas.tools().interrupt();
        canvas.touch(TouchPhase::began, kKeyFinger);
    } else {
        canvas.touch(TouchPhase::moved, {kKeyFinger.id, {kKeyStrokeLeft + stroke_steps_, kKeyFinger.position.y}});
    }
}

void DesktopInput::on_release(std::string_view key, bool shortcuts_apply) {
    // Whatever has opened meanwhile, or the snap would stay flipped.
    if (is_control(key) && std::exchange(control_held_, false)) parts_.choice.switch_snap();
    // exchange() stands before shortcuts_apply, so the flag is cleared even when the switch isn't
    // made.
    if (key == "leftShift" && std::exchange(shift_held_, false) && shortcuts_apply) parts_.choice.switch_line_type();
    // The menu acts on the release, and only if the press was seen here too: a key already down
    // when shortcuts come back presses nothing.
    if (key == keys::yes && std::exchange(select_held_, false) && shortcuts_apply && parts_.pause.is_open()) {
        parts_.pause.press_focused();
    }
}

void DesktopInput::on_repeatable(std::string_view key) {
    Tools& tools = parts_.canvas.tools();
    if (key == keys::up) parts_.pause.move_focus(-1);
    if (key == keys::down) parts_.pause.move_focus(1);
    // Runs on repeats as well, so holding z with control undoes step after step.
    if (key == "z" && control_held_) tools.bench().document.undo();
    if (key == "v") tools.selection().lengthen(game_.gWS.size);
    if (key == "n") tools.selection().shorten(game_.gWS.size);
    // The slot is also the index into gWS.rgbS, so the order of the keys chooses the colors.
    for (std::size_t slot = 0; slot < std::size(kSavedColorKeys); ++slot) {
        if (key == kSavedColorKeys[slot]) tools.selection().recolor(game_.gWS.rgbS.at(slot));
    }
}

void DesktopInput::on_tool_key(std::string_view key) {
    ToolChoice& choice = parts_.choice;
    for (const ToolKey& entry : kToolKeys) {
        // A key whose tool this editor lacks does nothing, as a missing button would.
        if (key != entry.key || !offers(choice.tool_set(), entry.tool)) continue;
        entry.menu ? choice.choose_from_menu(*entry.menu, entry.tool) : choice.choose(entry.tool);
        if (entry.closes_color_panel) choice.close_color_panel();
    }
    // Snap is flipped for as long as control is held. The flag keeps the second control key from
    // flipping it back.
    if (is_control(key) && !std::exchange(control_held_, true)) choice.switch_snap();
    if (key == "leftShift") shift_held_ = true;
    // With control held the same key saves instead, in on_command_key().
    if (key == "s" && !control_held_) choice.switch_line_type();
    if (key == "g") choice.switch_grid();
    if (key == "f") choice.press_objects();
}

void DesktopInput::on_command_key(std::string_view key) {
    PauseMenu& pause = parts_.pause;
    if (key == keys::yes) select_held_ = true;
    if (key == "s" && control_held_) parts_.commands.save();
    if (key == "t") parts_.photo.press_shutter();
    if (key == "p" && !pause.is_open()) parts_.commands.test_ride();
    // The help sheet and the pause menu each cover the canvas, so neither shares it with an open panel.
    const auto close_panels = [this] {
        parts_.choice.close_color_panel();
        parts_.choice.close_stamp_picker();
    };
    if (key == "f1" && !pause.is_open()) {
        close_panels();
        parts_.help.toggle();
    }
    // The same key opens and closes the menu, but does nothing while the help sheet is up.
    if (key == keys::pause && !parts_.help.is_shown()) {
        pause.set_open(!pause.is_open());
        close_panels();
    }
}

void DesktopInput::on_mouse(const MouseEvent& mouse) {
    Camera& camera = parts_.canvas.tools().bench().document.camera;
    parts_.canvas.point_at(mouse.position);

    const bool pans = mouse.right && !mouse.left;
    // The first event of a pan only records the point. Going on from (100, 100) to (110, 95) then
    // shifts the camera by (10, -5).
    if (pans && pan_from_) camera.position += mouse.position - *pan_from_;
    pan_from_ = pans ? std::optional(mouse.position) : std::nullopt;
    if (mouse.right) return;

    const bool moved = std::exchange(pointer_, mouse.position) != mouse.position;
    // A move, or an event without a turn, sets the reach back to 50. Only turns on one spot run
    // on, from 50 to 45 to 40 with factors of 0.9 and about 0.89.
    if (moved || mouse.wheel == 0) wheel_.centre_on(mouse.position);
    wheel_.turn(camera, mouse.wheel);
}

}  // namespace kestrane::editor
