// The keys and the mouse: shortcuts for tools and commands, the right button to pan, the wheel to zoom. On a desktop
// they stand in for the undo and move-and-zoom buttons, which the tool column then leaves out.
#pragma once

#include <optional>
#include <string_view>

#include "editor/document/pinch.h"
#include "platform/core/lifetime.h"
#include "platform/input/events.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

class Canvas;
class Commands;
class HelpOverlay;
class Naming;
class PauseMenu;
class Photo;
class ToolChoice;
struct ToolSet;

/// The last of the number keys, from 1 on to 9 and then 0, that takes up a tool of `set`.
std::string_view last_number_key(const ToolSet& set);

class DesktopInput {
public:
    /// What the keys work.
    struct Parts {
        Canvas& canvas;
        ToolChoice& choice;
        Commands& commands;
        Photo& photo;
        PauseMenu& pause;
        HelpOverlay& help;
        const Naming& naming;
    };

    DesktopInput(Game& game, const Lifetime& scene, Parts parts);
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    /// Whether Ctrl+Z undoes, and the right button and the wheel move and zoom: on a desktop.
    bool stands_in_for_undo_and_camera() const { return desktop_; }

private:
    void on_key(const KeyEvent& key);
    void stroke_by_key(const KeyEvent& key);
    void on_release(std::string_view key, bool shortcuts_apply);
    void on_repeatable(std::string_view key);
    void on_tool_key(std::string_view key);
    void on_command_key(std::string_view key);
    void on_mouse(const MouseEvent& mouse);

    Game& game_;
    Parts parts_;
    bool desktop_;
    // A release counts only after a press that the editor acted on.
    bool control_held_ = false, shift_held_ = false, select_held_ = false;
    int stroke_steps_ = 0;
    std::optional<Vec2> pan_from_;
    WheelZoom wheel_;
    std::optional<Vec2> pointer_;
};

}  // namespace kestrane::editor
