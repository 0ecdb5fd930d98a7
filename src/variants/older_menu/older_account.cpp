/*
 * Switches between two groups: the panel with the nickname and password boxes, and the strip with
 * the welcome and the log out button. The constructor builds both hidden, then shows the strip if
 * the player is signed in already, or else the panel, and tries a saved account by itself shortly
 * after. Typed and saved accounts go through the same sign-in, whose verdict decides which group
 * shows next. Accepted registration and logging out change the scene instead.
 */
#include "variants/older_menu/older_account.h"

#include "menus/account/account_requests.h"
#include "platform/runtime/platform.h"
#include "shell/scene.h"
#include "shell/store/names.h"
#include "shell/ui/dialog.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::variants {
namespace {

using menus::Verdict;

constexpr Vec2 kBoxesPlace{30, 150};
constexpr Vec2 kActionSize{140, 40};
constexpr Vec2 kRegisterPlace{100, 350}, kSignInPlace{260, 350};
constexpr Vec2 kWelcomePlace{20, 425}, kLogOutPlace{100, 380};
constexpr Vec2 kWaitingPlace{400, 40};
/// The saved account is tried a moment after the screen opens.
constexpr double kAutomaticSignInMs = 300;

Request older_script(std::string_view path, const AccountFile& account) {
    return Request::post(path).param("n", account.nick).password("p", account.password).without_headers();
}

const menus::AccountScripts kOlderScripts{
    [](const AccountFile& account) { return older_script("nick_r.php?", account); },
    [](const AccountFile& account) { return older_script("/nick.php?", account); },
    [](const AccountFile& account) { return older_script("nick_f.php?", account); },
};

/// A black box with a white word, as the older screens drew their buttons.
Button add_word_button(const Group& parent, Vec2 centre, std::string_view word, Button::Action action) {
    // The group sits at the button's centre and the box and word at its origin, so both are
    // centred there. The word is added after the box to be drawn over it.
    const Group group = parent->add_group(centre);
    const Shape box = group->add_rect({}, kActionSize, kBlack);
    add_text(group, word, {}, 22, kWhite);
    return Button(box, std::move(action));
}

}  // namespace

OlderAccount::OlderAccount(Scene& scene, const Group& parent)
    : scene_(scene), game_(scene.game()), panel_(parent->add_group()), strip_(parent->add_group()), keyboard_(scene) {
    const Layout layout(game_);
    waiting_ = add_text(parent, "please wait...", kWaitingPlace, 30, kBlack);
    waiting_->visible = false;
    // The origin is the visible top left corner, so this moves both groups to the left and bottom
    // edges: an origin of (-50, -20) shifts them 50 left and 20 down.
    panel_->position = strip_->position = {layout.origin.x, -layout.origin.y};
    welcome_ = add_text(strip_, "", kWelcomePlace, 22, kBlack, Align::left);
    add_word_button(strip_, kLogOutPlace, "log out", [this] {
        menus::sign_out(game_);
        scene_.change_scene("menu");
    });
    strip_->visible = panel_->visible = false;
    // Offline, boxes_ stays empty and both groups stay hidden. The buttons whose actions read
    // boxes_ are added only below this point.
    if (game_.gWS.off) return;

    boxes_.emplace(panel_, kBoxesPlace, 1,
                   "nickname:", "password:", [this](menus::Credential which) { keyboard_.edit(*boxes_, which); });
    add_word_button(panel_, kRegisterPlace, "register", [this] { register_typed(); });
    add_word_button(panel_, kSignInPlace, "sign in", [this] {
        if (const auto account = menus::usable_account(boxes_->account())) return sign_in_with(*account);
        say("Error, username and password must be at least 3 characters long.");
    });

    if (game_.gWS.login) {
        show_signed_in();
        return;
    }
    panel_->visible = true;
    const AccountFile saved = AccountFile::load(game_.folders);
    if (saved.is_nobody()) return;
    // Filled in before the attempt, so that the player finds the saved account in the boxes if it
    // fails.
    boxes_->set_account(saved);
    scene.scope().after(kAutomaticSignInMs, [this, saved] {
        panel_->visible = false;
        sign_in_with({filter_name(saved.nick), filter_name(saved.password)});
    });
}

void OlderAccount::register_typed() {
    const std::optional<AccountFile> account = menus::usable_account(boxes_->account());
    if (!account) return say("Error, username and password must be at least 3 characters long.");
    waiting_->visible = true;
    // The waiting text goes away before the verdict is looked at, so no outcome leaves it
    // standing. Any verdict other than accepted or unreachable is told as a name that cannot be
    // had.
    menus::register_account(game_, kOlderScripts, *account, scene_.scope(), [this](Verdict verdict) {
        waiting_->visible = false;
        if (verdict == Verdict::accepted) return scene_.change_scene("menu");
        if (verdict == Verdict::unreachable) {
            return say("Please try again after checking your network setting.");
        }
        say("Please choose a different name.");
    });
}

void OlderAccount::sign_in_with(const AccountFile& account) {
    menus::sign_in(game_, kOlderScripts, account, scene_.scope(), [this](Verdict verdict) {
        if (verdict == Verdict::accepted) return show_signed_in();
        panel_->visible = true;
        // Only a refusal is announced. An unreachable server just brings the panel back, so the
        // automatic attempt raises no alert when the network is down.
        if (verdict == Verdict::refused) say("Sorry, unrecognized username or password.");
    });
}

void OlderAccount::show_signed_in() {
    panel_->visible = false;
    strip_->visible = true;
    // The nick is read back from the account file, not passed in, so the file must hold the
    // signed-in account before this runs.
    welcome_->text = "welcome: " + filter_name(AccountFile::load(game_.folders).nick);
}

void OlderAccount::say(std::string_view message) {
    game_.dialog.show_alert(scene_.scope(), message, {"okay"}, [](int) {});
}

}  // namespace kestrane::variants
