/*
 * Runs a gift box through a fixed chain of states: it appears, settles, opens at a tap, shrinks at
 * the next tap, and then reports that it has gone. Taps during the appearance and the shrinking
 * are swallowed without effect. One scope holds the input and the steps between states, and the
 * other holds the decorative motion, which ends earlier.
 */
#include "collection/rewards/reward_box.h"

#include "collection/cards/card.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "shell/ui/look.h"

namespace kestrane::collection {
namespace {

constexpr double kLidHeight = 54;
constexpr double kGlowFadeInMs = 2000;
constexpr double kCardSpacing = 110;

// One card stands at 400, a row of two starts at 350, and a row of three at 275.
double first_card_x(std::size_t count) {
    return 425 - 12.5 * static_cast<double>(count * (count + 1));
}

}  // namespace

RewardBox::RewardBox(Game& game) : game_(game), scope_(game.platform.clock), show_scope_(game.platform.clock) {}

RewardBox::~RewardBox() {
    stop_glow();
}

// A call while the box is shown is dropped, and its `pr` is never called. The items are not owned
// and must live until the cards are dealt.
void RewardBox::open(const Group& parent, std::vector<const Item*> cards, std::function<void()> pr) {
    if (is_shown()) return;
    state_ = State::appearing;
    cards_ = std::move(cards);
    pr_ = std::move(pr);
    game_.sounds.play_on(channel::kRewardArrival, game_.sounds.add_box_sound);

    layer_ = parent->add_group();
    // The keys are tied to `scope_`, so they stay held through the shrinking until `finish` renews
    // it.
    take_input(game_, scope_, add_cover(layer_, kTransparent), [this] { on_tap(); });
    show_ = layer_->add_group();
    sparkles_ = show_->add_group();
    casket_ = add_casket(show_scope_, show_, "s_box1.png", "s_box2.png", kLidHeight);
    burst(show_scope_, game_.platform.random, sparkles_, 1);

    hints_ = layer_->add_group();
    add_key_hint(game_, hints_);
    scope_.after(kSettleMs, [this] { settle(); });
}

void RewardBox::settle() {
    state_ = State::ready;
    if (game_.gWS.sounds) {
        game_.platform.audio.play(game_.sounds.light_sound,
                                  {.channel = channel::kRewardOpening, .loop = true, .fade_in_ms = kGlowFadeInMs});
    }
    bob(show_scope_, casket_.group);
    start_sparkles(show_scope_, game_.platform.random, sparkles_, casket_);
}

void RewardBox::on_tap() {
    if (state_ == State::ready) return reveal();
    if (state_ == State::showing) shrink_away();
}

void RewardBox::reveal() {
    // This must come before the change of state, because `stop_glow` acts only in the ready state,
    // the one in which the loop plays.
    stop_glow();
    state_ = State::showing;
    game_.sounds.play_on(channel::kRewardPrize, game_.sounds.open_box_sound);
    casket_.fly_open(show_scope_);
    burst(show_scope_, game_.platform.random, sparkles_, 1);
    deal_cards();
    bob(show_scope_, show_);
    add_tap_hint(game_, hints_);
}

void RewardBox::deal_cards() {
    Vec2 at{first_card_x(cards_.size()), kPrizeCentre.y};
    for (const Item* item : cards_) {
        const Group card = add_card(show_, at, *item).group;
        card->set_scale(0);
        scope_.tween(card, {.time = 400, .scale = 1});
        at.x += kCardSpacing;
    }
}

void RewardBox::shrink_away() {
    state_ = State::closing;
    // Ends the bobbing first, which would otherwise go on changing the height of the group that is
    // about to shrink.
    show_scope_.renew();
    hints_->remove();
    scope_.tween(show_, {.time = 600, .x = kScreenCentre.x, .y = kScreenCentre.y, .scale = 0, .on_complete = [this] {
                             finish();
                         }});
}

void RewardBox::finish() {
    state_ = State::done;
    scope_.renew();
    layer_->remove();
    // The state is already done and `pr_` is emptied before the call, so the callback may open the
    // box again.
    if (const auto pr = std::exchange(pr_, {})) pr();
}

void RewardBox::stop_glow() {
    if (state_ == State::ready) game_.platform.audio.stop(channel::kRewardOpening);
}

}  // namespace kestrane::collection
