#include "race/end/like_button.h"

#include <fmt/format.h>

#include "race/end/end_menus.h"
#include "race/end/requests.h"
#include "race/end/rules.h"
#include "shell/game.h"
#include "shell/server/server.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::race {
namespace {

/// What a like gives the level's author.
constexpr int kAuthorExperience = 20;
constexpr int kExperienceResends = 3;

// The author's reward rises from beside the icon, then fades (milliseconds).
constexpr double kRise = 20, kRiseTime = 2000, kFadeTime = 1000;

}  // namespace

LikeButton::LikeButton(ride::Ride& ride, const EndMenus& menus)
    : ride_(ride), menus_(menus), icon_(menus.like_icon()), btuL_(menus.like_count()), PostLike_(ride.best.PostLike()) {
    if (!icon_) return;
    paint();
}

// The count is the list's, which holds the likes of earlier visits; a like given here is added to it, so that a
// restart, which builds the ride anew, counts it once too.
void LikeButton::paint() const {
    icon_->color = btuL_->color = PostLike_ ? kGold : kWhite;
    btuL_->text = std::to_string(ride_.game.gWS.rate);
}

void LikeButton::likebF() {
    Game& game = ride_.game;
    if (!icon_ || !icon_->visible) return;
    if (!game.gWS.login || game.gWS.nick == kNobody) return game.toast.say("no_sign");
    if (PostLike_) return;
    PostLike_ = true;
    ++game.gWS.rate;
    ride_.best.save_like(true);
    paint();
    show_author_reward();
    // The author is rewarded only for a like that the server says it has taken; a portal's page is no such word.
    const std::string author = game.gWS.user_nick;
    game.server.ask(
        ride_.scene.scope(), like_level(levelQueryName(ride_.game.gWS.level_title())), decode_write_taken,
        [this, author](const Answer<bool>& taken) {
            if (!taken) return take_back();
            ride_.game.server.send(Request(experience_gain(author, kAuthorExperience)).resends(kExperienceResends));
        });
}

void LikeButton::take_back() {
    PostLike_ = false;
    --ride_.game.gWS.rate;
    ride_.best.save_like(false);
    paint();
    ride_.game.toast.say("error_network");
}

void LikeButton::show_author_reward() const {
    const Group& row = menus_.icon_row();
    const Vec2 at = menus_.beside(icon_);
    const Group reward = row->add_group(at);
    const Text nick = add_text(reward, display_name(ride_.game.gWS.user_nick), {}, 18, kWhite, Align::left);
    add_text(reward, fmt::format("xp+{}", kAuthorExperience), {right_edge(nick) + 3, 2}, 15, kPink, Align::left);
    Scope& scope = ride_.scene.scope();
    scope.tween(reward, {.time = kRiseTime, .y = at.y - kRise, .easing = Easing::out_back});
    scope.fade_out_and_remove(reward, kFadeTime, kRiseTime);
}

}  // namespace kestrane::race
