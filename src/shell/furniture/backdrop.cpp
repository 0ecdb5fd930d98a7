/*
 * Builds the scenery behind menu screens: a white cover, two grey bars animated by one repeating
 * timer in the scene's scope, and a title bar sized to its text.
 */
#include "shell/furniture/backdrop.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/scene.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane {
namespace {

constexpr Color kBarColor = Color::grey(0.501, 0.392);
constexpr double kBarThickness = 10;
constexpr double kFlickerMs = 50;

constexpr double kTitleHeight = 25;
constexpr double kTitleMargin = 10;

}  // namespace

Group add_glitch_bars(Scene& scene, const Group& parent, GlitchBarLengths lengths) {
    Group bars = parent->add_group();
    const Shape across = bars->add_rect({400, 10}, {lengths.across, kBarThickness}, kBarColor);
    const Shape upright = bars->add_rect({10, 240}, {kBarThickness, lengths.upright}, kBarColor);

    // Shared because the counter must outlive this call and keep its count between ticks. The
    // first jump comes on the tenth tick, after about 500 ms; later ones wait for a newly drawn
    // number of ticks.
    const auto ticks_to_jump = std::make_shared<int>(10);
    scene.scope().every(kFlickerMs, [=, &random = scene.game().platform.random] {
        across->alpha = upright->alpha = random.between(3, 10) / 10.0;
        if (--*ticks_to_jump > 0) return;
        across->position.y = random.between(10, 470);
        upright->position.x = random.between(10, 790);
        *ticks_to_jump = random.between(3, 50);
    });
    return bars;
}

void add_backdrop(Scene& scene, GlitchBarLengths lengths) {
    const Group backdrop = scene.view()->add_group();
    backdrop->to_back();
    add_cover(backdrop, kWhite);
    add_glitch_bars(scene, backdrop, lengths);
}

Group add_title_bar(const Group& parent, const Layout& layout, std::string_view title) {
    Group bar = parent->add_group(layout.top_left({34, 26}));
    const Text text = add_text(bar, title, layout.text_offset, 20, kWhite, Align::left);
    // The text is made first because its width sizes the bar, which then has to go behind it. A
    // width of 100 gives a bar from -10 to 110, and the pink tab fills -20 to -10.
    const double width = text->width();
    bar->add_rect({width / 2, 0}, {width + 2 * kTitleMargin, kTitleHeight}, kBlack)->to_back();
    bar->add_rect({-1.5 * kTitleMargin, 0}, {kTitleMargin, kTitleHeight}, kPink);
    return bar;
}

}  // namespace kestrane
