/*
 * Lays out the pause entries for the device and keeps the key focus among them. A desktop gets a
 * column of three whose Buttons are kept for the focus; a touch device gets four in two rows, and
 * its Buttons are not kept. Whether the menu is open is held in the view's visibility alone, and
 * is carried to the next screen together with the focus.
 */
#include "editor/screen/pause_menu.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::editor {
namespace {

constexpr double kMiddle = 240;
constexpr double kColumnStep = 44;
constexpr double kRowGap = 6;
constexpr std::string_view kCarriedKey = "editor pause";

}  // namespace

PauseMenu::PauseMenu(Game& game, const Group& parent, const Actions& actions)
    : game_(game), view_(parent->add_group()) {
    add_cover(view_, kBlack.with_alpha(0.6))->block_touches();
    const Layout layout(game);
    const double left = layout.left_button().x;
    const double right = layout.right_button().x;
    if (game.gWS.load_pc) {
        // The focused entry grows, and must stay on the screen.
        const double column = right - layout.button_size().x * (kPressedScale - 1) / 2;
        column_ = {add_entry("rename.png", {column, kMiddle - kColumnStep}, actions.rename),
                   add_entry("delete_level_l.png", {column, kMiddle}, actions.remove),
                   add_entry("quit.png", {column, kMiddle + kColumnStep}, actions.exit)};
    } else {
        // Half a step to either side of the middle: buttons 60 high would give 33, so rows at 207
        // and 273 with a gap of 6.
        const double half_step = (layout.button_size().y + kRowGap) / 2;
        add_entry("exit_r.png", {left, kMiddle - half_step}, actions.exit);
        add_entry("resume_l.png", {right, kMiddle - half_step}, [this] { set_open(false); });
        add_entry("delete_level.png", {left, kMiddle + half_step}, actions.remove);
        add_entry("rename.png", {right, kMiddle + half_step}, actions.rename);
    }
    const int* focus = game.platform.scenes.carried_as<int>(kCarriedKey);
    // focus_ is still 0 here, so the carried index serves as the step. Without one, a step of 0
    // still draws the first entry as focused.
    if (game.gWS.load_pc) move_focus(focus ? *focus : 0);
    // The presence of the carried value means open, even when the index in it is 0.
    set_open(focus != nullptr);
}

PauseMenu::~PauseMenu() {
    auto* carried = game_.platform.scenes.carried();
    if (carried && is_open()) (*carried)[std::string(kCarriedKey)] = focus_;
}

void PauseMenu::move_focus(int step) {
    // Stops at the ends instead of wrapping: a step of 1 from the last index, 2, stays at 2.
    focus_ = std::clamp(focus_ + step, 0, static_cast<int>(column_.size()) - 1);
    for (const Button& entry : column_) ss_btn(entry.node(), has_focus(entry.node()));
}

Button PauseMenu::add_entry(std::string_view picture, Vec2 at, std::function<void()> action) {
    const Image entry = view_->add_image(game_.language.get_btn(picture), at, Layout(game_).button_size());
    const auto act = [this, entry, action = std::move(action)] {
        if (!has_focus(entry)) game_.sounds.menu_yes_play();
        action();
    };
    // A focused entry keeps its pressed look after the release.
    return Button(entry, act, [this, entry](bool pressed) { ss_btn(entry, pressed || has_focus(entry)); });
}

}  // namespace kestrane::editor
