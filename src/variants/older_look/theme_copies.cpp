/*
 * Places two scaled, half-transparent copies of one picture, centred a quarter and three quarters
 * of the way across.
 */
#include "variants/older_look/theme_copies.h"

#include <fmt/format.h>

#include "platform/display/stage.h"

namespace kestrane::variants {
namespace {

constexpr double kShare = 0.6, kAlpha = 0.4;

}  // namespace

void add_theme_copies(const Group& parent, int theme, double top) {
    if (theme == 0) return;
    const std::string picture = fmt::format("theme/t_{}.jpg", theme);
    for (const double x : {kScreenCentre.x / 2, kScreenCentre.x * 1.5}) {
        const Image copy = parent->add_image(picture);
        copy->set_scale(kShare);
        // The position is the copy's centre: a picture 100 high is drawn 60 high and centred 30
        // below the top.
        copy->position = {x, top + copy->height() * kShare / 2};
        copy->alpha = kAlpha;
    }
}

}  // namespace kestrane::variants
