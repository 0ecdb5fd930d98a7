#include "career/credits.h"

#include "career/closing_roll.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/ui/look.h"

namespace kestrane::career {

Credits::Credits(Game& game) : Scene(game) {
    // The last ride's results may have left the experience strip up; the roll runs on a bare screen.
    game.hud.hide();
    game.sounds.fade_in_menu_music();
    add_cover(view(), kBlack);

    const Group credits = view()->add_group();
    add_text(credits, game.language.get_text("Game Complete"), {400, 220}, 50, kGold);
    add_text(credits, game.language.get_text("Developer"), {400, 580}, 30, kGold);
    add_text(credits, "Brenvik", {400, 635}, 30);

    const Group title = view()->add_group();
    add_text(title, game.language.get_text("You Win"), {400, 100}, 60, kGold);
    title->add_image("customize/bear.png", {400, 350}, Vec2{280, 280});

    const ClosingRoll roll{.credits = credits, .card = title, .distance = 1100, .time_ms = 20'000};
    roll.play(scope(), [this] { change_scene("selectlevelWorld"); });
}

}  // namespace kestrane::career
