/*
 * Lays a dimmed cover and a white box of text over a screen, either springing in or at once at
 * full scale, and on the end of a touch marks the flag as seen and hides them.
 */
#include "shell/ui/help_box.h"

#include "platform/display/stage.h"
#include "shell/scene.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane {
namespace {

constexpr double kDelayMs = 300;
constexpr double kMoveMs = 200;
constexpr Vec2 kTextMargins{40, 35};
constexpr double kSquarishLift = 50;
constexpr double kShownScale = 1.4;

}  // namespace

void add_help(Scene& scene, std::string_view text, const Group& parent, HelpFlag flag, Vec2 size, bool at_once) {
    Game& game = scene.game();
    // h_game is turned away here even while it is pending.
    if (game.setting.*flag != Help::pending || flag == &HelpFlags::h_game) return;

    const Group view = parent->add_group(kScreenCentre);
    add_cover(view, kBlack.with_alpha(0.3));
    // Relative to the screen's centre: 10 above it, shifted by the layout's origin, and 50 higher
    // still when aspectRatio is set.
    const Vec2 centre{0, -10 - Layout(game).origin.y - (game.gWS.aspectRatio ? kSquarishLift : 0)};
    view->add_rect(centre, size, kWhite)->set_stroke(2, kBlack);
    // The top left corner of the text: for a box of 300 by 150 it lies at (-130, -52.5) from the
    // box's centre, and lines wrap at 260.
    const Text label = view->add_text(text, centre + Vec2{0, 5} - (size - kTextMargins) / 2, 14, kBlack);
    label->anchor = {0, 0};
    label->wrap_width = size.x - kTextMargins.x;

    if (at_once) {
        view->set_scale(kShownScale);
    } else {
        view->alpha = 0;
        view->set_scale(1.3);
        scene.scope().tween(
            view, {.time = kMoveMs, .delay = kDelayMs, .alpha = 1, .scale = kShownScale, .easing = Easing::out_back});
    }

    view->block_touches();
    view->on_touch([&game, view, flag](const TouchEvent& touch) {
        // Earlier phases are claimed too, so nothing beneath reacts while the finger is down.
        if (touch.phase != TouchPhase::ended) return true;
        game.mark_seen(flag);
        // Not removed, so that it still swallows the tap that this touch makes.
        view->visible = false;
        return true;
    });
}

}  // namespace kestrane
