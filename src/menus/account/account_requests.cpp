#include "menus/account/account_requests.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/server/server.h"
#include "shell/store/names.h"

namespace kestrane::menus {
namespace {

constexpr int kFirstGoodStatus = 200, kLastGoodStatus = 299;
constexpr int kFirstServerFault = 500;

Request name_check(const AccountFile& account) {
    return Request::post("scr/find_nick.php?").param("n", account.nick);
}

Request registration(const AccountFile& account) {
    return Request::post("/scr/nick_r.php?").param("n", account.nick).password("p", account.password);
}

Request sign_in_check(const AccountFile& account) {
    return sign_in_request(account.nick, account.password);
}

/// Without a `yes`, any good answer is one. A server that turns a request down, as it does a nick registered a moment
/// before, refuses it.
void ask(Game& game, const Request& request, const std::optional<std::string>& yes, const VerdictHandler& on_verdict) {
    game.server.send(game.platform.scope, request, [yes, on_verdict](const HttpReply& reply) {
        if (reply.transport_error() || reply.not_found() || reply.status >= kFirstServerFault) {
            return on_verdict(Verdict::unreachable);
        }
        const bool good = reply.status >= kFirstGoodStatus && reply.status <= kLastGoodStatus;
        on_verdict(good && (!yes || reply.body == *yes) ? Verdict::accepted : Verdict::refused);
    });
}

}  // namespace

const AccountScripts kAccountScripts{name_check, registration, sign_in_check};

std::optional<AccountFile> usable_account(const AccountFile& typed) {
    AccountFile account{filter_name(typed.nick), filter_name(typed.password)};
    if (account.nick.size() < kShortestName || account.password.size() < kShortestName) return std::nullopt;
    return account;
}

void register_account(Game& game, const AccountScripts& scripts, const AccountFile& account, const Lifetime& screen,
                      const VerdictHandler& on_verdict) {
    const auto conclude = [&game, account, screen, on_verdict](Verdict verdict) {
        if (verdict == Verdict::accepted) account.save(game.folders);
        if (screen.alive()) on_verdict(verdict);
    };
    ask(game, scripts.name_check(account), "false", [&game, scripts, account, conclude](Verdict nick) {
        if (nick != Verdict::accepted) return conclude(nick);
        ask(game, scripts.registration(account), std::nullopt, conclude);
    });
}

void sign_in(Game& game, const AccountScripts& scripts, const AccountFile& account, const Lifetime& screen,
             const VerdictHandler& on_verdict) {
    ask(game, scripts.sign_in(account), "true", [&game, account, screen, on_verdict](Verdict verdict) {
        if (verdict == Verdict::accepted) {
            account.save(game.folders);
            game.gWS.nick = account.nick;
            game.gWS.login = true;
        }
        if (screen.alive()) on_verdict(verdict);
    });
}

void sign_out(Game& game) {
    AccountFile().save(game.folders);
    game.gWS.nick = kNobody;
    game.gWS.login = false;
}

}  // namespace kestrane::menus
