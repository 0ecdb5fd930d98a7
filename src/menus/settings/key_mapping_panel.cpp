/*
 * Draws a row for each key that can be rebound, and replaces a binding in two steps. setup_button
 * notes the focused row and shows the prompt a moment later; the next key that reaches contr_set
 * while the prompt shows is stored in that row's binding and saved. The focus is kept in
 * Kn.select_menu_control, outside the panel, and counts from 1.
 */
#include "menus/settings/key_mapping_panel.h"

#include "platform/display/stage.h"
#include "shell/scene.h"
#include "shell/ui/key_navigation.h"

namespace kestrane::menus {
namespace {

struct Row {
    std::string KeyBindings::*binding;
    std::string_view label_key;
};

// The order on the screen and of the focus: focus 3 is kRows[2], the left key.
constexpr Row kRows[] = {
    {&KeyBindings::ac, "accelerate"}, {&KeyBindings::br, "brake"},     {&KeyBindings::l, "left"},
    {&KeyBindings::r, "right"},       {&KeyBindings::rest, "restart"}, {&KeyBindings::c, "camera"},
};

constexpr Box kSheet{268, 105, 532, 430};
constexpr Vec2 kHeadingPlace{400, 130};
constexpr Vec2 kFirstCap{337, 175};
constexpr double kRowPitch = 45;
// From the centre of the row's cap.
constexpr Box kRowBox = Box::around({63, 0}, {226.8, 39.312});
constexpr double kLabelX = 35;

constexpr Vec2 kPromptSize{380, 110};
constexpr double kArmingMs = 200;

}  // namespace

KeyMappingPanel::KeyMappingPanel(Scene& scene)
    : scene_(scene), panel_(scene.view()->add_group()), prompt_(scene.view()->add_group(kScreenCentre)) {
    Game& game = scene.game();
    // contr_set raises this flag before the screen is rebuilt. Taking and clearing it in one step
    // opens the panel for that rebuild alone.
    panel_->visible = std::exchange(game.Kn.control_enter, false);
    // On a phone the screen's two columns reach under the rows.
    if (!game.gWS.ipad) panel_->add_rect(kSheet.centre(), kSheet.size())->set_stroke(2, kBlack);
    add_text(panel_, game.language.get_text("control"), kHeadingPlace, 26, kBlack);

    Vec2 at = kFirstCap;
    for (const Row& row : kRows) {
        const KeyHint hint{game.control_dat.*row.binding, game.language.get_text(row.label_key)};
        const KeyChip& chip = bt_.emplace_back(add_key_chip(panel_, at, hint, kWhite));
        chip.txt->position.x = kLabelX;
        // Added after the cap and the label, so it has to go behind them.
        chip.group->add_rect(kRowBox.centre(), kRowBox.size(), kBlack)->to_back();
        at.y += kRowPitch;
    }

    prompt_->visible = false;
    prompt_->add_rect({}, kPromptSize)->set_stroke(2, kBlack);
    add_text(prompt_, "enter new button", {}, 34, kBlack);
}

void KeyMappingPanel::move_focus(int step) {
    int& cursor = scene_.game().Kn.select_menu_control;
    // Stops at the ends instead of wrapping: a step of -1 from row 1 stays at row 1.
    cursor = std::clamp(cursor + step, 1, static_cast<int>(bt_.size()));
    paint_focus();
}

void KeyMappingPanel::paint_focus() {
    int row = 0;
    for (const KeyChip& chip : bt_) {
        const bool focused = ++row == scene_.game().Kn.select_menu_control;
        chip.txt->color = focused ? kPink : kWhite;
        for (const Node& part : chip.group->children()) part->set_scale(focused ? kPressedScale : 1);
    }
}

void KeyMappingPanel::setup_button() {
    // The row is fixed here, so moving the focus while the prompt waits does not redirect the key.
    waiting_row_ = scene_.game().Kn.select_menu_control;
    // Until the delay has passed, contr_set finds the prompt hidden and lets a released key go by
    // unbound.
    scene_.scope().after(kArmingMs, [this] { prompt_->visible = !prompt_->visible; });
}

bool KeyMappingPanel::contr_set(std::string_view key) {
    // The exchange also hides the prompt, so one arming takes one key.
    if (!std::exchange(prompt_->visible, false)) return false;
    Game& game = scene_.game();
    game.control_dat.*kRows[waiting_row_ - 1].binding = key;
    game.save_control();
    game.Kn.control_enter = true;
    return true;
}

}  // namespace kestrane::menus
