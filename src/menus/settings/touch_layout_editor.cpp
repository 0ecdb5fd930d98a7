/*
 * Shows the four pads as half-transparent pictures and writes each drag and double tap straight
 * into pads_, which the button and the key for going back save to disk. The destructor also copies
 * pads_ into the platform's carried values, if there are any, and opening_layout lays them over
 * the saved layout when the screen is built again, so moves that are not yet saved survive the
 * rebuild. Reset goes another way: it writes a new layout to disk and starts the scene afresh.
 */
#include "menus/settings/touch_layout_editor.h"

#include "platform/display/stage.h"
#include "platform/runtime/platform.h"
#include "shell/furniture/backdrop.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/ui/dialog.h"
#include "shell/ui/key_navigation.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::menus {
namespace {

constexpr double kPadAlpha = 0.4;
constexpr double kScaleStep = 0.1, kSmallestScale = 0.4, kLargestScale = 1;
/// Sums of tenths are not exact.
constexpr double kScaleTolerance = 1e-9;

/// The instructions' lines are centred on the screen, from the top of this box down.
constexpr Box kInstructionBox = Box::around({kScreenCentre.x, 338}, {500, 400});
constexpr double kButtonsY = 47;

constexpr std::string_view kCarriedKey = "touch layout";

/// The saved layout, with the pads as the player left them when the screen is built anew.
TouchLayout opening_layout(Game& game) {
    TouchLayout layout = TouchLayout::load(game.folders, TouchLayout::initial(game.gWS.ipad, Layout(game).origin));
    if (const auto* moved = game.platform.scenes.carried_as<TouchLayout>(kCarriedKey)) {
        // Only the four pads come from the carried layout; the gamepad value stays the one just
        // loaded.
        layout = TouchLayout{moved->a, moved->b, moved->l, moved->r, layout.gamepad};
    }
    return layout;
}

}  // namespace

double next_pad_scale(double scale) {
    const double next = scale + kScaleStep;
    // From 0.9 the next scale is 1, which is kept; from 1 it would be 1.1, so 0.4 follows. Without
    // the tolerance, a sum a hair above 1 would count as too large and full size would be skipped.
    return next > kLargestScale + kScaleTolerance ? kSmallestScale : next;
}

TouchLayoutEditor::TouchLayoutEditor(Game& game)
    : Scene(game), settings_(SettingFile::load(game.folders)), pads_(opening_layout(game)) {
    // A desktop counts as having a gamepad whatever the layout says.
    gWS.gamepad = gWS.load_pc || pads_.gamepad != 0;
    if (settings_.control == kGamepadScheme) pads_.gamepad = 1;

    // The counters stand where Back does; whatever screen came before, they stay away.
    game.hud.hide();
    add_backdrop(*this);
    add_buttons();
    add_pad("b_r.png", pads_.r);
    add_pad("b_l.png", pads_.l);
    add_pad("b_b.png", pads_.b);
    add_pad("b_a.png", pads_.a);

    const Text instruction = add_text(view(), game.language.get_text("gamepad_off"),
                                      {kInstructionBox.centre().x, kInstructionBox.top}, 18, kBlack);
    instruction->anchor.y = 0;
    instruction->wrap_width = kInstructionBox.width();
}

TouchLayoutEditor::~TouchLayoutEditor() {
    // A null result means that there is nowhere to leave the pads. The key must be the one that
    // opening_layout asks for.
    if (auto* carried = game_.platform.scenes.carried()) (*carried)[std::string(kCarriedKey)] = pads_;
}

void TouchLayoutEditor::add_buttons() {
    const Layout layout(game_);
    const auto add_bar = [&](std::string_view picture, double x) {
        return view()->add_image(game_.language.get_btn(picture), {x, kButtonsY - layout.top_lift},
                                 layout.button_size());
    };
    Button(add_bar("reset.png", layout.left_button().x), [this] { ask_to_reset(); });
    Button(add_bar("back_l.png", layout.right_button().x), [this] { save_and_leave(); });
    game_.Kn.start_button_init(scope(), {.back = [this] { save_and_leave(); }});
}

// The handlers keep a reference to the pad, so it has to outlive them; the constructor passes
// members of pads_.
void TouchLayoutEditor::add_pad(std::string_view picture, TouchPad& pad) {
    const Image image = view()->add_image(picture, pad.centre);
    image->alpha = kPadAlpha;
    image->set_scale(pad.scale);

    // From the pad's centre to the finger that holds it.
    const auto grip = std::make_shared<std::optional<Vec2>>();
    // The grip is held through a shared pointer, so it lives on after add_pad returns and both
    // phases of a drag see the same one.
    image->on_touch([&pad, grip](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) {
            touch.target->to_front();
            touch.take_focus();
            *grip = touch.position - pad.centre;
        }
        // Keeps the pad from jumping to centre itself under the finger: held at 110 with its
        // centre at 100, the grip is 10, and a finger at 150 puts the centre at 140. A move
        // without a grip is ignored.
        if (touch.phase == TouchPhase::moved && *grip) touch.target->position = pad.centre = touch.position - **grip;
        if (touch.is_over()) grip->reset();
        return true;
    });
    image->on_tap([&pad](const TapEvent& tap) {
        // A single tap leaves the scale as it is, and the line below merely sets it again.
        if (tap.count == 2) pad.scale = next_pad_scale(pad.scale);
        tap.target->set_scale(pad.scale);
        return true;
    });
}

void TouchLayoutEditor::ask_to_reset() {
    game_.sounds.menu_yes_play();
    game_.dialog.confirm(scope(), "reset_control", [this] {
        // Goes to disk without touching pads_; the scene that starts next loads it from there.
        TouchLayout::after_reset(gWS.ipad, Layout(game_).origin).save(game_.folders);
        change_scene("setup_control");
    });
}

void TouchLayoutEditor::save_and_leave() {
    game_.sounds.menu_no_play();
    pads_.save(game_.folders);
    // The settings repeat the layout's gamepad value, so the two are saved together.
    settings_.control = pads_.gamepad;
    settings_.save(game_.folders);
    change_scene("setting");
}

}  // namespace kestrane::menus
