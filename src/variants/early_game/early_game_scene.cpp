/*
 * Runs the older form of the ride: builds the texts and buttons over it, then advances everything
 * from one handler per frame. Each frame settles lost wheels, counts the time, applies the
 * controls, steps the world and only then draws and moves the camera. The parts share the one Run,
 * which is declared first because the others are built on it. The finish comes back from Drive as
 * a callback and ends in a menu.
 */
#include "variants/early_game/early_game_scene.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/state/counts.h"
#include "shell/ui/button.h"
#include "shell/ui/look.h"
#include "variants/early_game/controls.h"
#include "variants/early_game/exits.h"
#include "variants/early_game/finish.h"

namespace kestrane::variants::early {
namespace {

/// Seconds on the run's clock for one frame.
constexpr double kClockStep = 0.01543;
// Counted in frames.
constexpr int kStartsByItselfAt = 100;
constexpr double kTextSize = 24, kTextStep = 27;

}  // namespace

EarlyGameScene::EarlyGameScene(Game& game) : Scene(game) {
    game.hud.hide();
    game.sounds.fade_out_menu_music();
    add_head_up_texts();
    add_controls(run_, [this] { restart(run_); });
    add_head_up_buttons();
    game.platform.clock.late_frame.connect(scope(), [this] { update(); });
}

void EarlyGameScene::add_head_up_texts() {
    const Setup& setup = run_.setup;
    const Box& screen = game_.platform.stage.view();
    const auto add_column = [&](double x) {
        Group column = run_.hud_texts->add_group({x, screen.top + (gWS.ipad ? 66 : 80)});
        column->set_scale(gWS.ipad ? 0.7 : 1);
        return column;
    };
    const auto add_row = [&](const Group& column, int row, std::string_view text, Align edge) {
        return add_text(column, text, {0, row * kTextStep}, kTextSize, setup.LineColor(), edge);
    };

    const Group left = add_column(screen.left + 10);
    add_row(left, 0, display_name(setup.mode == Perexod::editor ? gWS.nLevel : setup.title), Align::left);
    // Left empty here; update() fills it while the rider is seated.
    time_text_ = add_row(left, 1, "", Align::left);
    best_text_ = add_row(left, 2, game_.language.get_text("best: ") + best_text(setup.record.best), Align::left);

    if (setup.mode != Perexod::playlevels) return;
    const Group right = add_column(screen.right - 40);
    // The three times to beat are shown only when playing levels, fastest award first.
    const auto& [B1, B2, B3] = setup.level.thresholds;
    for (int row = 0; const double threshold : {B1, B2, B3}) {
        right->add_image(fmt::format("{}st.png", row + 1), {18, row * kTextStep}, Vec2{24, 24});
        // The increment has to stay in this call, after the picture has used the same row.
        add_row(right, row++, format_number(threshold), Align::right);
    }
}

void EarlyGameScene::add_head_up_buttons() {
    const Box& screen = game_.platform.stage.view();
    const auto add = [&](std::string_view stem, double x, Button::Action action) {
        const Vec2 size = Vec2{55, 55} * (gWS.ipad ? 0.8 : 1);
        Button(run_.hud->add_image(run_.setup.picture(stem), {x, screen.top + 30}, size), std::move(action));
    };
    add("restartI", screen.left + 30, [this] { restart(run_); });
    add("cameraI", screen.right - 100, [this] { camera_.step_zoom(); });
    add("pauseI", screen.right - 30, [this] {
        // Without this test the pause menu would replace an end menu that is already open.
        if (run_.menu == Menu::none) menus_.open(Menu::pause);
    });
}

void EarlyGameScene::update() {
    // The equality makes this automatic start happen once, on the 100th frame.
    if (++run_.timAd == kStartsByItselfAt) run_.start();
    // Comes before the clock, so a rider who loses a wheel is thrown off before more time is
    // counted.
    crashes_.wheel_loss_step();
    if (run_.vehicle.seated()) {
        // Time is counted in frames, not measured: 100 frames add 1.543 seconds, however long they
        // took.
        if (!run_.clock_stopped) run_.time += kClockStep;
        time_text_->text = game_.language.get_text("time: ") + run_.time_text();
    }
    drive_.tick();
    run_.world.step();

    // Drawing follows the step so that the pictures show this frame's positions; the head's
    // picture is moved by hand.
    run_.vehicle.draw();
    run_.head_custom->position = run_.rider.head.position();
    run_.head_custom->rotation = run_.rider.head.rotation();
    camera_.follow();
}

void EarlyGameScene::finish() {
    // The torso also reports the finish, so a rider who was thrown across it must not count.
    // Several parts may report it too, and is_over() stops the repeats.
    if (!run_.vehicle.seated() || !run_.has_settled() || run_.is_over()) return;
    time_text_->visible = best_text_->visible = false;
    menus_.open(take_finish(run_));
    top_ten_.update(run_.shown_time());
}

}  // namespace kestrane::variants::early
