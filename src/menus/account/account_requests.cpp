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

/// The two texts of a question that the server answers with yes or no.
struct Answers {
    std::string yes, no;
};

/// Without `answers`, any good status accepts; with only a yes, a status that turns the request down refuses.
Verdict verdict_of(const HttpReply& reply, const std::optional<Answers>& answers) {
    if (reply.transport_error() || reply.not_found() || reply.status >= kFirstServerFault) return Verdict::unreachable;
    const bool good = reply.status >= kFirstGoodStatus && reply.status <= kLastGoodStatus;
    if (!answers) return good ? Verdict::accepted : Verdict::refused;
    if (good && reply.body == answers->yes) return Verdict::accepted;
    if (good && reply.body == answers->no) return Verdict::refused;
    return Verdict::unreadable;
}

/// What a registration is answered with: a yes, or any good status where its text is not read.
Verdict registration_verdict(const HttpReply& reply, const std::optional<std::string>& registered) {
    const Verdict status = verdict_of(reply, std::nullopt);
    if (status != Verdict::accepted || !registered) return status;
    return reply.body == *registered ? Verdict::accepted : Verdict::unreadable;
}

/// A server that turns a request down, as it does a nick registered a moment before, refuses it; a good status
/// without the answer, such as a portal's page in its place, says nothing of the account.
void ask(Game& game, const Request& request, const std::optional<Answers>& answers, const VerdictHandler& on_verdict) {
    game.server.send(game.platform.scope, request,
                     [answers, on_verdict](const HttpReply& reply) { on_verdict(verdict_of(reply, answers)); });
}

void ask_to_register(Game& game, const Request& request, const std::optional<std::string>& registered,
                     const VerdictHandler& on_verdict) {
    game.server.send(game.platform.scope, request, [registered, on_verdict](const HttpReply& reply) {
        on_verdict(registration_verdict(reply, registered));
    });
}

}  // namespace

const AccountScripts kAccountScripts{name_check, registration, sign_in_check, std::string(kWriteTaken)};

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
    ask(game, scripts.name_check(account), Answers{"false", "true"}, [&game, scripts, account, conclude](Verdict nick) {
        if (nick != Verdict::accepted) return conclude(nick);
        ask_to_register(game, scripts.registration(account), scripts.registered, conclude);
    });
}

void sign_in(Game& game, const AccountScripts& scripts, const AccountFile& account, const Lifetime& screen,
             const VerdictHandler& on_verdict) {
    ask(game, scripts.sign_in(account), Answers{"true", "false"},
        [&game, account, screen, on_verdict](Verdict verdict) {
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
