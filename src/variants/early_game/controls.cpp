/*
 * Turns touch pads or keys into run.throttle and run.lean, with one table serving both.
 * run.setup.gamepad decides once which of the two is set up, while the touch that restarts is
 * listened for in either case. Both ways end in press(), which sets the state and, on a press,
 * calls run.start().
 */
#include "variants/early_game/controls.h"

#include "platform/runtime/platform.h"
#include "shell/ui/keys.h"
#include "shell/ui/look.h"

namespace kestrane::variants::early {
namespace {

struct Control {
    std::string_view picture, key;
    // Pointers to members let a constant row name its pad's place and the state it drives before
    // there is a Run.
    TouchPad TouchLayout::*pad;
    int Run::*state;
    int direction;
};

constexpr Control kControls[] = {
    {"b_a.png", "center", &TouchLayout::a, &Run::throttle, 1},
    {"b_b.png", keys::back, &TouchLayout::b, &Run::throttle, -1},
    {"b_l.png", keys::left, &TouchLayout::l, &Run::lean, -1},
    {"b_r.png", keys::right, &TouchLayout::r, &Run::lean, 1},
};

constexpr int kRestartKeyFrom = 80;

void press(Run& run, const Control& control, bool down) {
    run.*control.state = down ? control.direction : 0;
    if (down) run.start();
}

void add_pad(Run& run, const Control& control) {
    const TouchPad& place = run.setup.pads.*control.pad;
    const Image pad = run.hud->add_image(control.picture, place.centre);
    pad->set_scale(place.scale);
    pad->alpha = 0.4;
    pad->on_touch([&run, &control, pad](const TouchEvent& touch) {
        // Worked out anew at each event, so a finger reported outside the pad lets the control go
        // even while it is still down.
        const bool down = !touch.is_over() && ptInside(pad, touch.position);
        down ? touch.take_focus() : touch.release_focus();
        pad->color = down ? Color::grey(0.588) : kWhite;
        press(run, control, down);
        return true;
    });
}

}  // namespace

void add_controls(Run& run, const std::function<void()>& restart) {
    Input& input = run.game.platform.input;
    // The handlers hold their own copy of restart, as they are called after this function has
    // returned.
    input.touch.connect(run.scene.scope(), [&run, restart](const TouchEvent& touch) {
        // While a control is held, lifting another finger does not restart the run.
        const bool hands_off = run.throttle == 0 && run.lean == 0;
        if (touch.phase == TouchPhase::ended && run.tapRestart->alpha == 1 && hands_off && run.menu == Menu::none)
            restart();
    });

    if (!run.setup.gamepad) {
        for (const Control& control : kControls) {
            // A sled gets the two lean pads only.
            if (run.vehicle.model != Model::sled || control.state != &Run::throttle) add_pad(run, control);
        }
        return;
    }
    input.key.connect(run.scene.scope(), [&run, restart](const KeyEvent& key) {
        for (const Control& control : kControls) {
            if (key.name == control.key) press(run, control, !key.released());
        }
        // A timAd of 80 is still too early for the key; 81 is enough.
        if (key.pressed() && key.name == keys::up && run.started && run.timAd > kRestartKeyFrom) restart();
    });
}

}  // namespace kestrane::variants::early
