/*
 * Two scenes that only lead on to another: one after a few taps through stacked pictures, the
 * other after a short timer.
 */
#include "variants/side_screens/small_screens.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/ui/look.h"

namespace kestrane::variants {
namespace {

constexpr double kBounceMs = 50;

}  // namespace

HelpSlides::HelpSlides(Game& game) : Scene(game) {
    add_cover(view(), kWhite);
    // The first slide lies on top.
    for (int slide = 3; slide >= 1; --slide) {
        slides_[slide - 1] = view()->add_image(fmt::format("help{}.png", slide), kScreenCentre);
    }
    game.platform.input.tap.connect(scope(), [this](const TapEvent&) {
        // The tap is counted before the test: taps 1 and 2 hide the first two slides, and tap 3
        // leaves with the last still showing.
        if (++taps_ < static_cast<int>(slides_.size())) {
            slides_[taps_ - 1]->visible = false;
        } else {
            change_scene("setting");
        }
    });
}

RestartBounce::RestartBounce(Game& game) : Scene(game) {
    add_cover(view(), kWhite);
    // The change comes from the timer, so this scene is fully built before it is left.
    scope().after(kBounceMs, [this] { change_scene("game"); });
}

}  // namespace kestrane::variants
