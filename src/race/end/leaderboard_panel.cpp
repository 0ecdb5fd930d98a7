#include "race/end/leaderboard_panel.h"

#include "platform/runtime/platform.h"
#include "race/end/requests.h"
#include "race/table/leaderboard_box.h"
#include "shell/game.h"
#include "shell/server/server.h"
#include "shell/ui/dialog.h"
#include "shell/ui/keys.h"
#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

using ride::Menu;

/// Where the first row's rank ends and its result begins.
constexpr Vec2 kFirstRow{318, kLeaderboardFirstRowY};
/// Tries after a transport error, while the panel is open.
constexpr int kResends = 3;
/// Of the shade under the panel: as dark as the other panels', so that the menu column that the panel cuts through
/// reads as background.
constexpr double kShade = 0.6;

bool in_menus(Menu menu) {
    return menu == Menu::pause || menu == Menu::finished || menu == Menu::ended;
}

}  // namespace

LeaderboardPanel::LeaderboardPanel(ride::Ride& ride)
    : ride_(ride), kind_(RideKind::of(ride.game.gWS)), leaderboardGroup_(ride.scene.view()->add_group()) {
    add_cover(leaderboardGroup_, kBlack.with_alpha(kShade))->block_touches();
    add_leaderboard_box(ride.game, leaderboardGroup_, [this] { closeLeaderboard(); });
    leaderboardGroup_->visible = false;
    // The pause key closes the panel; the ride itself refuses to resume while it is open.
    ride.game.platform.input.key.connect(ride.scene.scope(), [this](const KeyEvent& key) {
        if (key.pressed() && (key.name == keys::pause || key.name == keys::back) && is_open()) closeLeaderboard();
    });
}

void LeaderboardPanel::open() {
    const auto can_open = [this] { return in_menus(ride_.menu()) && !ride_.menuBusy && kind_.ranked(); };
    if (!can_open() || probe_.pending()) return;
    probe_ = ride_.game.server.isRechable(ride_.scene.scope(), [this, can_open](bool online) {
        if (can_open()) show_or_refuse(online);
    });
}

void LeaderboardPanel::show_or_refuse(bool online) {
    Game& game = ride_.game;
    if (online && game.gWS.version_ok == VersionCheck::accepted) {
        leaderboardGroup_->visible = true;
        ride_.menuBusy = true;
        return show_highscores();
    }
    const bool unanswered = online && game.gWS.version_ok == VersionCheck::no_answer;
    game.dialog.show_alert(ride_.scene.scope(),
                           game.language.get_text(unanswered ? "server not respond" : "error_network"),
                           {game.language.get_text("okay")});
}

void LeaderboardPanel::show_highscores() {
    table_.emplace(ride_.game, leaderboardGroup_, kFirstRow);
    resends_left_ = kResends;
    ask();
}

void LeaderboardPanel::ask() {
    const Order order = ride_.simulation.is_trick_level() ? Order::descending : Order::ascending;
    const Board board{levelQueryName(ride_.game.gWS.level_title()), kind_.career() ? kLocalTable : kPublishedTable};
    const Request request = kind_.race() ? race_best_results(order) : best_results(board, order);
    request_ =
        ride_.game.server.ask(ride_.scene.scope(), request, decode_score_rows, [this](const Answer<ScoreRows>& rows) {
            if (!rows && rows.error() == ServerError::transport && resends_left_-- > 0) {
                console::print("Network error!");
                return ask();
            }
            // A reply that is no table leaves the placeholders.
            rows ? table_->show(*rows) : table_->show_dashes();
        });
}

void LeaderboardPanel::closeLeaderboard() {
    if (!in_menus(ride_.menu()) || !is_open()) return;
    request_.cancel();
    table_.reset();
    leaderboardGroup_->visible = false;
    ride_.menuBusy = false;
}

}  // namespace kestrane::race
