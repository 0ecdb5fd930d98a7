#include "menus/account/account_panel.h"

#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/online.h"
#include "shell/scene.h"
#include "shell/ui/keys.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"
#include "shell/ui/toast.h"

namespace kestrane::menus {
namespace {

constexpr double kButtonGap = 10;
constexpr Vec2 kWaitingPlace{20, 26};
constexpr double kAutomaticSignInMs = 300;

}  // namespace

AccountPanel::AccountPanel(Scene& scene)
    : scene_(scene),
      game_(scene.game()),
      signed_out_(scene.view()->add_group()),
      signed_in_(scene.view()->add_group()),
      form_(scene, [this](AccountAction action) { submit(action); }) {
    const Vec2 place = Layout(game_).top_left(kWaitingPlace);
    wait_t_ = add_text(scene.view(), "connect to server...", place, 15, kBlack, Align::left);
    wait_t_->visible = false;
    wait_t_->to_back();
    if (game_.gWS.off) return;

    build_row();
    enter();
    refresh();
    scene.scope().each_frame([this] { refresh(); });
}

void AccountPanel::build_row() {
    const Layout layout(game_);
    const Vec2 row = account_row(layout);
    welcome_ = add_text(signed_in_, "", row + layout.text_offset, 22, kBlack, Align::left);
    log_outb_ = add_account_button(game_, signed_in_, "logout.png", row, [this] { log_outbF(); });
    if (game_.gWS.load_pc) return;

    const auto opener = [this](AccountAction action) { return [this, action] { form_.open_for(action); }; };
    const Button loginb = add_account_button(game_, signed_out_, "login.png", row, opener(AccountAction::sign_in));
    const Vec2 next{loginb.node()->screen_bounds().right + kButtonGap, row.y};
    add_account_button(game_, signed_out_, "register.png", next, opener(AccountAction::registration));
}

void AccountPanel::enter() {
    GameState& gWS = game_.gWS;
    if (gWS.loginOK) gWS.login = true;
    game_.hud.show();

    const AccountFile saved = AccountFile::load(game_.folders);
    if (gWS.login || saved.is_nobody()) return;
    form_.fill(saved);
    wait_t_->visible = true;
    scene_.scope().after(kAutomaticSignInMs, [this, &gWS] {
        if (!gWS.sing) sign_inbFlogin();
        // A server that failed to answer gets one more try, which nobody waits for.
        if (gWS.serv_timout) gWS.sing = true;
        if (gWS.sing) wait_t_->visible = false;
    });
}

void AccountPanel::refresh() {
    const GameState& gWS = game_.gWS;
    signed_out_->visible = !gWS.login && !wait_t_->visible && !form_.covers_row();
    signed_in_->visible = gWS.login;
    if (!gWS.login) return;

    form_.close();
    welcome_->text = game_.language.get_text("welcome: ") + gWS.nick;
    const Node button = log_outb_.node();
    button->position.x = right_edge(welcome_) + kButtonGap + button->screen_bounds().width() / 2;
}

void AccountPanel::on_key(const KeyEvent& key) {
    if (form_.keyboard_shown()) return;
    form_.on_key(key, wait_t_->visible);
    if (!key.pressed() || key.name != keys::l) return;
    if (game_.gWS.login) return log_outbF();
    form_.open_by_key();
}

void AccountPanel::submit(AccountAction action) {
    const std::optional<AccountFile> account = usable_account(form_.typed());
    if (!account) return game_.toast.say("reg3error");
    if (action == AccountAction::registration) return registerbF(*account);
    sign_inbF(*account);
}

void AccountPanel::registerbF(const AccountFile& account) {
    wait_t_->visible = true;
    register_account(game_, kAccountScripts, account, scene_.scope(), [this](Verdict verdict) {
        wait_t_->visible = false;
        // The new menu signs in by itself.
        if (verdict == Verdict::accepted) return scene_.change_scene("menu");
        game_.toast.say(verdict == Verdict::refused ? "different_nick" : "error_network");
    });
}

void AccountPanel::sign_inbF(const AccountFile& account) {
    send_sign_in(account, [this](Verdict verdict) {
        if (verdict == Verdict::refused) game_.toast.say("unrecognized_username");
        if (verdict == Verdict::unreadable) game_.toast.say("error_network");
    });
}

void AccountPanel::sign_inbFlogin() {
    // The scene changes first, so that the message belongs to the new one.
    const auto forget_account = [this](std::string_view reason) {
        log_outbF();
        game_.toast.say(reason);
    };
    const std::optional<AccountFile> account = usable_account(AccountFile::load(game_.folders));
    if (!account) return forget_account("reg3error");

    // Only the server's "no" says that the account is wrong; any other failure keeps it for the next try.
    send_sign_in(*account, [this, forget_account](Verdict verdict) {
        if (verdict == Verdict::unreachable || verdict == Verdict::unreadable) game_.gWS.serv_timout = true;
        if (verdict == Verdict::unreadable) game_.toast.say("error_network");
        if (verdict == Verdict::refused) forget_account("unrecognized_username");
    });
}

void AccountPanel::send_sign_in(const AccountFile& account, const VerdictHandler& on_verdict) {
    const Lifetime screen = scene_.scope();
    const auto on_reply = [this, &game = game_, screen, on_verdict](Verdict verdict) {
        if (verdict == Verdict::accepted) {
            player_get_score(game);
            // The player may have gone on to a screen without the head-up display.
            if (game.playerGroupOffline->is_shown()) game.hud.show();
        }
        if (!screen.alive()) return;
        wait_t_->visible = false;
        on_verdict(verdict);
    };
    sign_in(game_, kAccountScripts, account, game_.platform.scope, on_reply);
}

void AccountPanel::log_outbF() {
    sign_out(game_);
    game_.gWS.loginOK = false;
    game_.playerGroup->alpha = 0;
    scene_.change_scene("menu");
}

}  // namespace kestrane::menus
