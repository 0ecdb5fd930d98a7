/*
 * Puts up a panel that asks for a review and passes the answer to one of two callbacks. Accepting
 * goes through a network probe and leaves the prompt standing, so whoever handles `rate` has to
 * close it. Declining closes the prompt first and then reports. Each opening clears the former
 * prompt and builds a new one.
 */
#include "collection/shop/rating_prompt.h"

#include "collection/shop/green_button.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/ui/toast.h"

namespace kestrane::collection {
namespace {

constexpr Vec2 kBarCentre{400, 50};
constexpr Vec2 kOkay{400, 400};
// Reaches from 255 to 425 in height, so taps somewhat above the button count as well.
constexpr Vec2 kAcceptZoneCentre = kOkay - Vec2{0, 60}, kAcceptZoneSize{100, 170};
constexpr double kCrossDelayMs = 2000;

}  // namespace

RatingPrompt::RatingPrompt(Game& game) : game_(game), scope_(game.platform.clock) {}

void RatingPrompt::f_game(const Group& parent, const Answers& answers) {
    close();
    layer_ = parent->add_group();
    add_modal_panel(layer_, kScreenCentre, {800, 440});
    add_question();
    add_okay(answers.rate);
    add_cross(answers.crest);
}

void RatingPrompt::close() {
    scope_.renew();
    layer_->remove();
}

void RatingPrompt::add_question() const {
    layer_->add_rect(kBarCentre, {802, 60}, kBlack);
    layer_->add_text(game_.language.get_text("Do you like the game?"), kBarCentre, 32);
    const std::string request = game_.language.get_text("Could you help us with a great review?");
    layer_->add_text(request, {400, 130}, 35, kBlack)->fit_width = 760;
    // Five stars, 90 apart and 80 wide, leave gaps of 10 and keep the middle one on the screen
    // centre.
    for (int star = -2; star <= 2; ++star) {
        layer_->add_image("star.png", kScreenCentre + Vec2{90.0 * star, 0}, Vec2{80, 80});
    }
}

void RatingPrompt::add_okay(const std::function<void()>& rate) {
    pulse(scope_, add_green_button(layer_, kOkay, game_.language.get_text("okay")));
    // A separate, invisible zone takes the taps, so its size stays the same while the button
    // pulses.
    layer_->add_rect(kAcceptZoneCentre, kAcceptZoneSize, kTransparent)->on_tap([this, rate](const TapEvent&) {
        // Further taps are swallowed while a probe runs, so `rate` is not called once for each.
        if (probe_.pending()) return true;
        probe_ = game_.server.is_online(
            scope_, [this, rate](bool online) { online ? rate() : game_.toast.say("error_network"); });
        return true;
    });
}

void RatingPrompt::add_cross(const std::function<void()>& crest) {
    const Image cross = layer_->add_image("crest.png", {768, kBarCentre.y});
    cross->color = Color::grey(0.6);
    cross->visible = false;
    cross->set_scale(0.01);
    scope_.after(kCrossDelayMs, [this, cross] {
        cross->visible = true;
        scope_.tween(cross, {.time = 500, .scale = 0.2, .easing = Easing::out_elastic});
    });
    cross->on_tap([this, crest](const TapEvent&) {
        game_.sounds.menu_no_play();
        close();
        crest();
        return true;
    });
}

}  // namespace kestrane::collection
