// How bright the head-up display's coins stand on the frame drawn last: whatever covers a whole screen must dim them
// with the rest, though they lie above every screen.
#pragma once

#include <algorithm>

#include "platform/display/bitmap.h"
#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "tests/support/player/player.h"

namespace kestrane::test {

/// The brightest pixel of the coins' plate, 0 to 1: white figures on black, unless something dims them. The window
/// must have the screen's shape, which the plate's box is given in.
inline double brightest_of_the_coins(Player& player) {
    const Bitmap frame = player->picture();
    const Stage& stage = player->platform().stage;
    const auto pixel = [&](double x, double y) {
        return (Vec2{x, y} - Vec2{stage.view().left, stage.view().top}) / stage.points_per_pixel();
    };
    const Vec2 from = pixel(kHudCoinBox.left, kHudCoinBox.top), to = pixel(kHudCoinBox.right, kHudCoinBox.bottom);
    double brightest = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const Color color = frame.at(x, y);
            brightest = std::max({brightest, color.r, color.g, color.b});
        }
    }
    return brightest;
}

}  // namespace kestrane::test
