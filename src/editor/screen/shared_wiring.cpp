/*
 * Connects the canvas, panels, colour picker and status line for the actions that touch several of
 * them at once.
 */
#include "editor/screen/shared_wiring.h"

#include "platform/display/stage.h"
#include "platform/widgets/image_button.h"
#include "shell/ui/layout.h"

namespace kestrane::editor {
namespace {

constexpr double kPauseButtonSize = 78.8;

}  // namespace

Photo::Hooks photo_hooks(const Group& controls, Canvas& canvas, Panels& panels, ColorPicker& colors, StatusText& status,
                         Workpiece& piece) {
    // The controls handle is captured by value, the rest by reference, so those must outlive the
    // hooks. Showing again brings back only the controls and aids; what was closed for the photo
    // stays closed.
    const auto show_controls = [controls, &canvas, &panels, &colors, &status](bool shown) {
        controls->visible = shown;
        canvas.show_aids(shown);
        if (shown) return;
        if (panels.is_open(Panel::right)) panels.close();
        colors.close();
        status.hide();
    };
    return {[&piece] { return piece.shelf().picture(piece.name()); }, show_controls};
}

void add_pause_button(Game& game, const Group& controls, std::function<void()> pause) {
    // The origin's x is the margin on the right as well, and half the size, 39.4, sets the button
    // in from both edges.
    const Vec2 origin = Layout(game).origin;
    add_image_button(controls,
                     {.picture = "p_edit.png",
                      .position = {kContentSize.x - origin.x - kPauseButtonSize / 2, origin.y + kPauseButtonSize / 2},
                      .size = {kPauseButtonSize, kPauseButtonSize},
                      .on_release = std::move(pause)});
}

void toggle_panel(Panel panel, ToolChoice& choice, Canvas& canvas, Panels& panels, ColorPicker& colors) {
    // Comes before the check for a blocked canvas, so the menus close even when the panel then
    // stays as it is.
    if (panel == Panel::right) choice.close_menus();
    if (canvas.is_blocked()) return;
    panels.toggle(panel);
    colors.close();
}

}  // namespace kestrane::editor
