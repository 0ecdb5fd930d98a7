/*
 * Draws a trick level's score and running combo by comparing the simulation's tricks with what was
 * last shown, so texts are rewritten only after a change. While a combo has points its rows are
 * refreshed at full opacity; when it ends their layer fades out. The time over event takes a
 * separate path, which writes the final figures into the result layer and then opens the end menu.
 */
#include "ride/view/trick_display.h"

#include <fmt/format.h>

#include "ride/ride.h"
#include "ride/view/head_up.h"
#include "shell/state/counts.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

constexpr double kScoreSize = 36, kComboSize = 24, kNamesSize = 16;
constexpr double kWidestNames = 520;
constexpr double kComboFade = 500;
/// Left of the end menu's buttons.
constexpr Vec2 kFinalScorePlace{400, 145};

std::string_view text_key(Trick trick) {
    switch (trick) {
        case Trick::back_wheel: return "back wheel";
        case Trick::front_wheel: return "front wheel";
        case Trick::front_flip: return "front flip";
        case Trick::back_flip: return "back flip";
        case Trick::jump: break;
    }
    return "jump";
}

}  // namespace

TrickDisplay::TrickDisplay(Ride& ride, HeadUp& head_up) : ride_(ride) {
    if (!ride.simulation.is_trick_level()) return;
    const auto add_row = [&](const Group& layer, double size) {
        return add_text(layer, "", head_up.next_centre_row(size), size, ride.setup.LineColor());
    };
    score_trick_ = add_row(ride.layers.hudGroup, kScoreSize);
    trick_name_s_ = add_row(ride.layers.trickTextGroup, kComboSize);
    trick_name_ = add_row(ride.layers.trickTextGroup, kNamesSize);
    trick_name_->fit_width = kWidestNames;
    ride.layers.trickTextGroup->alpha = 0;
    // The handler keeps `this`, so the display must stay at its address while the ride can still
    // send the event.
    ride.on<event::TimeOver>([this](const auto&) { show_time_over(); });
}

void TrickDisplay::update() {
    const Tricks& tricks = ride_.simulation.tricks();
    // The stored score starts at -1, so a first score of 0 still differs and gets written.
    if (std::exchange(shown_score_, tricks.ball_all()) != tricks.ball_all()) {
        score_trick_->text = fmt::format("{}{}", ride_.game.language.get_text("score: "), shown_score_);
    }
    if (tricks.combo() == shown_combo_) return;
    // Has to be read before the next line overwrites the old combo.
    const bool was_showing = shown_combo_.ball > 0;
    shown_combo_ = tricks.combo();
    if (shown_combo_.ball > 0) {
        // A fade still running from the last combo would go on pulling the shared layer's alpha to
        // 0 under the new one.
        fade_.cancel();
        show_combo(shown_combo_);
    } else if (was_showing) {
        // Only the names vanish at once; the points stay in their row and fade with the layer.
        trick_name_->text.clear();
        fade_ = ride_.scene.scope().tween(ride_.layers.trickTextGroup, {.time = kComboFade, .alpha = 0});
    }
}

void TrickDisplay::show_combo(const Combo& combo) const {
    // An elided combo starts with dots, so even its first name gets a plus: "... + jump + back
    // flip".
    std::string line = combo.elided ? "..." : "";
    for (const Trick trick : combo.names) {
        if (!line.empty()) line += " + ";
        line += ride_.game.language.get_text(text_key(trick));
    }
    trick_name_->text = line;
    trick_name_s_->text =
        combo.shows_multiplier ? fmt::format("{} x {}", combo.ball, combo.combo) : std::to_string(combo.ball);
    ride_.layers.trickTextGroup->alpha = 1;
}

void TrickDisplay::show_time_over() const {
    const Group& layer = ride_.layers.resultGroup;
    const Texts& language = ride_.game.language;
    add_text(layer, language.get_text("time is over!"), kFinalScorePlace - Vec2{0, 55}, 40);
    add_text(layer, std::to_string(ride_.simulation.tricks().ball_all()), kFinalScorePlace, 42);
    add_text(layer, fmt::format("{}{}", language.get_text("best: "), best_text(ride_.game.gWS.best)),
             kFinalScorePlace + Vec2{0, 40}, 20);
    ride_.open_menu(Menu::ended);
}

}  // namespace kestrane::ride
