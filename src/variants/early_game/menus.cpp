/*
 * Shows the pause and end menus over the run and leads their buttons to the exits and the top ten.
 * open records the menu in Run, where Drive and the scene's pause button look it up, then rebuilds
 * title and buttons from nothing. Which buttons appear depends on that menu and on the level's
 * mode.
 */
#include "variants/early_game/menus.h"

#include "platform/runtime/platform.h"
#include "shell/ui/button.h"
#include "shell/ui/keys.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"
#include "variants/early_game/exits.h"

namespace kestrane::variants::early {
namespace {

// Both Menu::finished and Menu::ended count as a success.
std::string_view title_of(Menu menu) {
    if (menu == Menu::pause) return "game menu";
    return menu == Menu::failed ? "try again!" : "success!";
}

}  // namespace

Menus::Menus(Run& run, TopTen& top_ten)
    : run_(run),
      top_ten_(top_ten),
      shade_(add_cover(run.hud, kBlack.with_alpha(0.6))),
      content_(run.menus->add_group()) {
    shade_->visible = false;
    run.game.platform.input.key.connect(run.scene.scope(), [this](const KeyEvent& key) {
        if (key.pressed() && run_.setup.gamepad && run_.menu == Menu::finished) on_key(key.name);
    });
}

void Menus::open(Menu menu) {
    run_.menu = menu;
    shade_->visible = menu != Menu::none;
    run_.tapRestart->visible = menu == Menu::none;
    // Clears only this group; the times and medal that take_finish adds beside it stay.
    content_->clear();
    if (menu == Menu::none) return;
    add_text(content_, run_.game.language.get_text(title_of(menu)), {400, 60}, 56);
    add_buttons();
}

void Menus::add_buttons() {
    using enum Column;
    using enum Row;
    const Setup& setup = run_.setup;
    add_button("exit_r", left, setup.mode == Perexod::editor ? lower : upper, [this] { quit(run_); });
    add_button("restart_l", right, lower, [this] { restart(run_); });
    if (setup.mode == Perexod::online) add_button("levels_of_user", left, lower, [this] { list_authors_levels(run_); });
    if (setup.mode == Perexod::my) add_button("delete_level", left, lower, [this] { offer_removal(run_); });
    if (setup.mode == Perexod::userlevels) add_button("edit_level", left, lower, [this] { edit_level(run_); });

    // Resuming takes the upper right place, so the pause menu ends here, without the top ten.
    if (run_.menu == Menu::pause) return add_button("resume_l", right, upper, [this] { open(Menu::none); });
    if (run_.menu == Menu::finished) add_button("next", right, upper, [this] { go_to_next_level(run_); });
    if (setup.is_published()) add_button("online_l", right, upper, [this] { top_ten_.open(); });
    if (setup.is_built_in()) add_button("online_r", left, lower, [this] { top_ten_.open(); });
}

void Menus::add_button(std::string_view stem, Column column, Row row, std::function<void()> action) {
    const Layout layout(run_.game);
    // The row's value is the layout's index, lower being 0 and upper 1. A left button keeps this
    // height and changes only its x.
    Vec2 at = layout.right_button(static_cast<int>(row));
    if (column == Column::left) at.x = layout.left_button().x;
    const Image image = content_->add_image("button/" + run_.setup.picture(stem), at, layout.button_size());
    Button(image, [this, action = std::move(action)] {
        // An open top ten blocks the buttons, which remain in place while it is shown.
        if (!top_ten_.is_open()) action();
    });
}

void Menus::on_key(const std::string& key) {
    // Reached only in Menu::finished with a gamepad, so there is a next level to go to.
    if (key == "center" || key == keys::down) go_to_next_level(run_);
    if (key == keys::back) quit(run_, SceneEffect::fade);
}

}  // namespace kestrane::variants::early
