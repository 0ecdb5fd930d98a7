/*
 * Signs the saved player in, fetches the score and the two counts, and reads the server's clock
 * for the free chest and the build check. Nothing here waits for a reply: results reach `gWS` or
 * the head-up display later, in handlers. An accepted sign-in sets `loginOK` and then asks for the
 * score and the counts. The requests are tied to the platform's scope, not to a scene's.
 */
#include "shell/online.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/hud.h"
#include "shell/store/account_file.h"
#include "shell/store/counter_files.h"
#include "shell/store/names.h"
#include "shell/ui/toast.h"

namespace kestrane {
namespace {

// Counted after the first request, so the score is asked for at most four times.
constexpr int kScoreResends = 3;

AnswerHandler<double> score_handler(Game& game, int resends_left) {
    return [&game, resends_left](Answer<double> total) {
        if (total) {
            game.hud.player_get_score_offline(*total);
        } else if (is_missing(total.error())) {
            console::print("Network error! 404");
        } else if (total.error() == ServerError::transport) {
            console::print("Network error!");
            // Each resend carries a handler with one fewer left: 3, 2, 1, then 0, where the chain
            // ends. Only a transport failure leads to another request.
            if (resends_left == 0) return;
            game.server.experience_total_again(game.platform.scope, game.gWS.nick,
                                               score_handler(game, resends_left - 1));
        }
    };
}

/// Keeps the old count unless a good one arrives.
AnswerHandler<std::string> count_handler(std::string& count) {
    return [&count](const Answer<std::string>& answer) { count = answer.value_or(count); };
}

// `GAME_TIME` is set before `on_clock` runs. A refused, empty or malformed reply changes nothing,
// `version_ok` included.
void ask_server_clock(Game& game, const std::function<void(const ServerClock&)>& on_clock) {
    game.server.clock_and_build(game.platform.scope, [&game, on_clock](Answer<ServerClock> clock) {
        if (clock) {
            game.gWS.GAME_TIME = clock->time;
            on_clock(*clock);
        } else if (clock.error() == ServerError::transport) {
            console::print("Network error! ver");
            game.gWS.version_ok = VersionCheck::no_answer;
        } else if (clock.error() == ServerError::not_found) {
            game.gWS.version_ok = VersionCheck::no_answer;
        }
    });
}

// A transport failure leaves `loginOK` as it was; any other error counts as a refusal and clears
// it.
void on_sign_in_answer(Game& game, const Answer<bool>& accepted) {
    if (!accepted && accepted.error() == ServerError::transport) {
        console::print("Network error!!!");
        game.gWS.login = false;
        return;
    }
    game.gWS.loginOK = accepted.value_or(false);
    if (!game.gWS.loginOK) return;
    player_get_score(game, Headers::none);
    updateTimsm(game);
}

}  // namespace

void sign_in_saved_player(Game& game) {
    const AccountFile account = AccountFile::load(game.folders);
    if (account.is_nobody()) return;
    const std::string password = filter_name(account.password);
    // Set before the request, since the score and count requests that follow a sign-in read the
    // nick from here.
    game.gWS.nick = filter_name(account.nick);
    if (game.gWS.nick.size() < kShortestName || password.size() < kShortestName) {
        return game.toast.show("Error, username and password must be at least 3 characters long.");
    }
    game.server.check_sign_in(game.platform.scope, game.gWS.nick, password, Headers::none,
                              [&game](Answer<bool> accepted) { on_sign_in_answer(game, accepted); });
}

void player_get_score(Game& game, Headers headers) {
    game.server.experience_total(game.platform.scope, game.gWS.nick, headers, score_handler(game, kScoreResends));
}

void updateTimsm(Game& game) {
    if (!game.gWS.loginOK) return;
    game.server.players_online(game.platform.scope, game.gWS.nick, count_handler(game.gWS.online));
    game.server.deaths_worldwide(game.platform.scope, count_handler(game.gWS.onlineDead));
}

void check_clock_and_build(Game& game) {
    game.gWS.GAME_TIME_SAVE = ChestTimeFile::load(game.folders).opened_at;
    ask_server_clock(game, [&gWS = game.gWS](const ServerClock& clock) {
        // An opening after the present is a damaged file, taken as none: the chest is free at once.
        if (gWS.GAME_TIME_SAVE > clock.time) gWS.GAME_TIME_SAVE = 0;
        // Zero or less: an opening at 1000 with the clock at 1600 gives -600.
        gWS.secondsLeft = gWS.GAME_TIME_SAVE - clock.time;
        // A reply without a build number decodes as 0, and `version_ok` then keeps its value.
        if (clock.minimum_build <= 0) return;
        gWS.version_ok = gWS.ver >= clock.minimum_build ? VersionCheck::accepted : VersionCheck::too_old;
    });
}

// The file is written only once the clock has come; without it, the earlier opening stands.
void save_time_open(Game& game) {
    ask_server_clock(game, [&game](const ServerClock& clock) {
        ChestTimeFile{clock.time}.save(game.folders);
        game.gWS.GAME_TIME_SAVE = clock.time;
        game.gWS.secondsLeft = 0;
    });
}

}  // namespace kestrane
