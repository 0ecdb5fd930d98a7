/*
 * Builds the pieces of a reward show and sets them moving: a two-part casket, sparkles, hints, and
 * a cover that takes the input. The movements run in the scope that the caller passes, so ending
 * that scope halts them, while the pictures stay until their group is removed. The steady stream
 * and the burst choose place, colour, scale and reach, then send each sparkle through one shared
 * function that also removes it.
 */
#include "collection/rewards/effects.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/key_hints.h"
#include "shell/ui/keys.h"

namespace kestrane::collection {
namespace {

constexpr double kPartScale = 0.6;
constexpr double kBobHeight = 10, kBobMs = 1300;

constexpr int kSparklePictures = 5;
constexpr double kSparkleIntervalMs = 100;
constexpr int kSparklesAtOnce = 5;
constexpr int kBurstSparkles = 30;

/// The hint that tells how to close, below the prize. The prize keeps its place on every screen shape, and so does
/// the hint: one kept from the top edge would sit on the chest of a square screen.
constexpr Vec2 kTapHint{400, 420};
constexpr double kTapHintSize = 25;

struct Sparkle {
    Vec2 at;
    Color color;
    double start_scale, end_scale;
    /// The furthest that it drifts along each axis.
    int reach;
};

// Two tweens share the picture: one drifts and scales it, the other waits 500 ms, fades it for
// 1300 ms and removes it. A sparkle is thus gone after 1800 ms, before its 2300 ms drift has run
// out.
void release(Scope& scope, Random& random, const Group& layer, const Sparkle& sparkle) {
    const Image image = layer->add_image(fmt::format("ef{}.png", random.between(1, kSparklePictures)), sparkle.at);
    image->color = sparkle.color;
    image->rotation = random.between(0, 180);
    image->set_scale(sparkle.start_scale);
    scope.tween(image, {.time = 2300,
                        .x = sparkle.at.x + random.between(-sparkle.reach, sparkle.reach),
                        .y = sparkle.at.y + random.between(-sparkle.reach, sparkle.reach),
                        .scale = sparkle.end_scale,
                        .easing = Easing::out_back});
    scope.tween(
        image,
        {.time = 1300, .delay = 500, .alpha = 0, .scale = 0.01, .easing = Easing::out_back, .on_complete = [image] {
             image->remove();
         }});
}

// One or two channels are lit at 0.9 to 1 and the rest stay at 0, so no hue comes out grey or
// pale.
Color bright_hue(Random& random) {
    const double a = random.between(90, 100) / 100.0;
    const double b = random.between(90, 100) / 100.0;
    const Color hues[] = {{a, 0, 0}, {0, a, 0}, {0, 0, a}, {a, b, 0}, {a, 0, b}, {0, a, b}};
    return hues[random.between(0, std::size(hues) - 1)];
}

// Each leg starts the next with the sign turned: from a height of 200, by -10 leads to 190, then
// by 10 back to 200. The scope is held by reference, so it must outlive its tweens.
void sway(Scope& scope, const Node& node, double by) {
    scope.tween(node, {.time = kBobMs,
                       .y = node->position.y + by,
                       .easing = Easing::in_out_quad,
                       .on_complete = [&scope, node, by] { sway(scope, node, -by); }});
}

}  // namespace

Image Casket::add_part(std::string_view picture, double height) const {
    Image part = group->add_image(picture, {0, -height});
    part->set_scale(kPartScale);
    return part;
}

// The targets are heights inside the group, so the halves part without disturbing the bobbing of
// the group itself.
void Casket::fly_open(Scope& scope) const {
    scope.tween(body, {.time = 400, .y = 80, .easing = Easing::out_back});
    scope.tween(lid, {.time = 400, .y = -160, .easing = Easing::out_back});
}

Casket add_casket(Scope& scope, const Group& parent, std::string_view body, std::string_view lid, double lid_height) {
    Casket casket;
    casket.group = parent->add_group(kScreenCentre);
    casket.body = casket.add_part(body, 0);
    casket.lid = casket.add_part(lid, lid_height);
    casket.group->set_scale(0);
    scope.tween(casket.group, {.time = 1300, .scale = 1, .easing = Easing::out_elastic});
    return casket;
}

void bob(Scope& scope, const Node& node) {
    sway(scope, node, -kBobHeight);
}

Timer start_sparkles(Scope& scope, Random& random, const Group& layer, const Casket& casket) {
    // The position is read at each tick, so the sparkles follow the casket as it bobs. `layer`
    // must share the coordinates of the casket's parent.
    return scope.every(kSparkleIntervalMs, [&scope, &random, layer, source = casket.group] {
        for (int i = 0; i < kSparklesAtOnce; ++i) {
            release(scope, random, layer,
                    {.at = source->position + Vec2{1.0 * random.between(-50, 50), -36},
                     .color = {1, random.between(9, 10) / 10.0, 0},
                     .start_scale = random.between(1, 20) / 100.0,
                     .end_scale = 1,
                     .reach = 50});
        }
    });
}

void burst(Scope& scope, Random& random, const Group& layer, double end_scale) {
    for (int i = 0; i < kBurstSparkles; ++i) {
        release(scope, random, layer,
                {.at = kPrizeCentre,
                 .color = bright_hue(random),
                 .start_scale = random.between(1, 20) / 10.0,
                 .end_scale = end_scale,
                 .reach = 250});
    }
}

Text add_tap_hint(const Game& game, const Group& parent) {
    Text hint = parent->add_text(game.language.get_text("tap to continue"), kTapHint, kTapHintSize);
    hint->visible = !game.gWS.gamepad;
    return hint;
}

void add_key_hint(const Game& game, const Group& parent) {
    if (!game.gWS.gamepad) return;
    const KeyChip chip = add_key_chip(parent, kTapHint, {keys::yes, game.language.get_text("continue")}, kWhite);
    // Centres the cap and its label together where the touch hint would stand.
    const double left = chip.cap->position.x - chip.cap->size.x / 2;
    const double right = chip.txt->position.x + chip.txt->width();
    // With a cap that starts at -20 and a label that ends at 130, the sum is 110, so the group
    // moves 55 to the left.
    chip.group->position = kTapHint + Vec2{-(left + right) / 2, 0};
}

void take_input(Game& game, Lifetime owner, const Node& cover, const std::function<void()>& action) {
    cover->block_touches();
    cover->on_tap([action](const TapEvent&) {
        action();
        return true;
    });
    game.platform.input.grab_keys(std::move(owner), [action](const KeyEvent& key) {
        // Acting on the press alone keeps one stroke of the key from calling `action` twice.
        if (key.pressed() && key.name == keys::yes) action();
    });
}

}  // namespace kestrane::collection
