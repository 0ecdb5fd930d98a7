#include "race/end/subscribe_button.h"

#include "level_file/level_key.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "race/end/end_menus.h"
#include "shell/game.h"
#include "shell/server/server.h"
#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

// The message rises from beside the heart, then fades (milliseconds).
constexpr double kRise = 20, kRiseTime = 2000, kFadeTime = 1000;

}  // namespace

SubscribeButton::SubscribeButton(ride::Ride& ride, const EndMenus& menus)
    : ride_(ride), menus_(menus), icon_(menus.subscribe_icon()) {
    if (!icon_) return;
    favorites_data_ = Subscriptions::load(ride.game.folders);
    subscribed_ = favorites_data_.contains(ride.game.gWS.user_nick);
    icon_->color = subscribed_ ? kRed : kWhite;
}

void SubscribeButton::add_favorites_bF() {
    if (!icon_ || !icon_->visible) return;
    const ride::Menu menu = ride_.menu();
    if (menu != ride::Menu::pause && menu != ride::Menu::finished && menu != ride::Menu::ended) return;
    Game& game = ride_.game;
    const std::string& author = game.gWS.user_nick;
    // The nick came from the server: only a plain one names a picture.
    const std::optional<Path> picture =
        is_plain_name(author) ? Subscriptions::picture(game.folders, author) : std::nullopt;
    subscribed_ = !subscribed_;
    if (subscribed_) {
        favorites_data_ = Subscriptions::load(game.folders);
        favorites_data_.add(author);
        favorites_data_.save(game.folders);
        // Only a nick that is a safe name gets a picture, and only a good download replaces one.
        if (picture) game.server.download_level_picture({}, game.gWS.level_title(), Freshness::any, *picture);
        say("subscribed :)");
    } else {
        favorites_data_.remove(author);
        favorites_data_.save(game.folders);
        if (picture) remove_file(*picture);
        say("unsubscribed :(");
    }
    icon_->color = subscribed_ ? kRed : kWhite;
}

void SubscribeButton::say(std::string_view key) {
    if (message_) message_->remove();
    const Vec2 at = menus_.beside(icon_);
    message_ = menus_.icon_row()->add_group(at);
    add_text(message_, ride_.game.language.get_text(key), {}, 18, kPink, Align::left);
    Scope& scope = ride_.scene.scope();
    scope.tween(message_, {.time = kRiseTime, .y = at.y - kRise, .easing = Easing::out_back});
    scope.fade_out_and_remove(message_, kFadeTime, kRiseTime);
}

}  // namespace kestrane::race
