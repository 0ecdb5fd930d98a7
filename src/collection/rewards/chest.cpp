/*
 * Plays the opening of a reward chest on a covering layer: a key flies in, the lock falls, the lid
 * opens and the reward appears, until a tap closes it all. Each animated step starts the next when
 * its tween completes, while state_ decides what a tap does. Both the opening and the closing wait
 * for the server to answer that the player is online. The reward is drawn and granted only once
 * the lid opens.
 */
#include "collection/rewards/chest.h"

#include <fmt/format.h>

#include "collection/rewards/grant.h"
#include "platform/runtime/platform.h"
#include "shell/scene.h"
#include "shell/server/server.h"
#include "shell/sounds.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::collection {
namespace {

constexpr double kLidHeight = 40, kLockHeight = 25;
constexpr Vec2 kKeyAtRest{400, 310}, kKeyRaised{520, 210};

// The three steps of the opening.
constexpr double kKeyRiseMs = 600, kKeyThrustMs = 800, kLockFallMs = 600;

// The enum's value goes into the name, so part 1 of an epic chest is "c3_box1.png".
std::string picture_of(ChestKind kind, int part) {
    return fmt::format("c{}_box{}.png", static_cast<int>(kind), part);
}

}  // namespace

Chest::Chest(Scene& scene) : game_(scene.game()), scope_(game_.platform.clock), cover_(scene) {}

void Chest::open(ChestKind kind, std::function<void()> pr) {
    // While a chest is shown, a further call is ignored and its callback is never run.
    if (is_shown()) return;
    state_ = State::waiting;
    kind_ = kind;
    pr_ = std::move(pr);
    game_.sounds.play_on(channel::kRewardArrival, game_.sounds.add_box_sound);

    layer_ = cover_.renew();
    take_input(game_, scope_, add_cover(layer_, kBlack.with_alpha(0.8)), [this] { on_tap(); });
    sparkles_ = layer_->add_group();
    key_ = layer_->add_image("c_box4.png", kKeyAtRest);
    key_->set_scale(0.4);
    casket_ = add_casket(scope_, layer_, picture_of(kind, 1), picture_of(kind, 2), kLidHeight);
    lock_ = casket_.add_part(picture_of(kind, 3), kLockHeight);

    scope_.after(kSettleMs, [this] {
        bob(scope_, casket_.group);
        sparkle_timer_ = start_sparkles(scope_, game_.platform.random, sparkles_, casket_);
    });
    // Counts as a first tap, so the chest opens by itself when the player is online. Otherwise it
    // stays in State::waiting, and the next tap asks again.
    on_tap();
}

void Chest::on_tap() {
    // Taps are dropped while an answer is outstanding, so there is one question at a time.
    if (probe_.pending()) return;
    probe_ = game_.server.is_online(scope_, [this](bool online) {
        if (!online) return game_.toast.say("error_network");
        if (state_ == State::waiting) return bring_key();
        // In State::opening neither case applies, so a tap cannot restart the animation or cut it
        // short.
        if (state_ == State::open) close();
    });
}

void Chest::bring_key() {
    state_ = State::opening;
    game_.sounds.play_on(channel::kRewardOpening, game_.sounds.open_chest_s);
    key_->to_front();
    scope_.tween(key_, {.time = kKeyRiseMs,
                        .x = kKeyRaised.x,
                        .y = kKeyRaised.y,
                        .scale = 1,
                        .rotation = -90,
                        .easing = Easing::out_back});
    // The delay lets the rise finish first, so the key turns 600 + 800 = 1400 ms after the start.
    // The lock then falls for 600 ms, and the reward shows at about 2000 ms.
    scope_.tween(key_, {.time = kKeyThrustMs,
                        .delay = kKeyRiseMs,
                        .x = kScreenCentre.x,
                        .easing = Easing::in_back,
                        .on_complete = [this] { turn_key(); }});
}

void Chest::turn_key() {
    game_.platform.audio.stop(channel::kRewardOpening);
    game_.sounds.play_on(channel::kRewardOpening, game_.sounds.key_chest_s);
    key_->remove();
    scope_.tween(lock_,
                 {.time = kLockFallMs, .y = lock_->position.y + 100, .easing = Easing::in_back, .on_complete = [this] {
                      reveal();
                  }});
}

void Chest::reveal() {
    state_ = State::open;
    sparkle_timer_.cancel();
    game_.sounds.play_on(channel::kRewardPrize, game_.sounds.get_chest_s);
    casket_.fly_open(scope_);
    burst(scope_, game_.platform.random, sparkles_, 0.2);

    const bool signed_in = game_.gWS.login && game_.gWS.nick != kNobody;
    // The owned cards are read from the file at this moment, before the grant, so the draw goes by
    // the collection as it stands now.
    const Reward reward = draw_reward(kind_, OwnedCards::load(game_.folders), signed_in, game_.platform.random);
    grant(game_, reward);
    add_reward_card(layer_, kPrizeCentre, reward);
    add_tap_hint(game_, layer_);
    add_key_hint(game_, layer_);
}

void Chest::close() {
    state_ = State::done;
    scope_.renew();
    layer_->remove();
    // The callback is taken out of pr_ before it runs, so if it opens the chest again, the new
    // callback set there is not wiped afterwards. An empty one is skipped.
    if (const auto pr = std::exchange(pr_, {})) pr();
}

}  // namespace kestrane::collection
