// Registration, sign-in and experience.
#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <thread>

#include "server/api/handlers.h"

namespace kestrane::backend {
namespace {

constexpr size_t kShortestPassword = 3;
constexpr size_t kLongestPassword = 64;
/// The largest award of play: a legendary chest. A race gives up to 2000, the end of a ride 170, a like 20.
constexpr int kLargestAward = 3500;
/// What a fast player can earn in a minute: a few of the largest chests, or a race and many rides.
constexpr std::int64_t kExperiencePerMinute = 10'000;
constexpr UnixTime kMinute = 60, kHour = 3600;
constexpr int kLikeReward = 20;
constexpr int kFailuresPerNick = 5;

constexpr std::string_view kSignUps = "sign_up";
constexpr std::string_view kFailures = "sign_in";
constexpr std::string_view kFailuresForNick = "sign_in_nick";
constexpr std::string_view kSignIns = "sign_in_try";
constexpr std::string_view kSignInsForNick = "sign_in_try_nick";
constexpr std::string_view kExperience = "experience";
constexpr int kTopPlayers = 15;

/// The game sends a like and its reward together, on two connections, so the reward may have to wait for the like:
/// if it has a place in the service's waiting room, whose bounds keep requests of rewards with no like to come from
/// holding the workers. One without a place looks once.
constexpr int kLikeWaits = 10;
constexpr std::chrono::milliseconds kLikeWait{30};

const std::string& password_of(const Call& call) {
    const std::string& password = call.text("p");
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) refuse_value("p");
    return password;
}

int points_of(const Call& call) {
    return call.whole_number("s", 0, kLargestAward);
}

std::string client_and_nick(const Call& call, std::string_view nick) {
    return call.request.client + ' ' + std::string(nick);
}

/// Every sign-in counts, right or wrong, and before its hash: past these a flood costs the server no hashes. Each
/// is also counted as failed before its hash, so that guesses sent at once are held to the limit as those sent one
/// after another are; a sign-in that succeeds gives that back. One refused is not counted.
void claim_sign_in(Store& store, const Call& call, std::string_view nick) {
    const Config& config = call.service.config();
    const std::string own = client_and_nick(call, nick);
    store.database.transaction([&] {
        // Not "false": on that the game would forget its saved account.
        if (!store.limits.claim(kFailures, call.request.client, 1, config.failed_sign_ins_per_minute, call.now,
                                kMinute) ||
            !store.limits.claim(kFailuresForNick, own, 1, kFailuresPerNick, call.now, kMinute)) {
            throw Refusal(Status::unavailable, "too many failed sign-ins; wait a minute");
        }
        if (store.limits.add(kSignIns, call.request.client, 1, call.now, kMinute) > config.sign_ins_per_minute ||
            store.limits.add(kSignInsForNick, own, 1, call.now, kMinute) > config.sign_ins_per_nick_per_minute) {
            throw Refusal(Status::too_many, "too many sign-ins; wait a minute");
        }
    });
}

void give_back_failure(Store& store, const Call& call, std::string_view nick) {
    store.database.transaction([&] {
        store.limits.give_back(kFailures, call.request.client, 1, call.now, kMinute);
        store.limits.give_back(kFailuresForNick, client_and_nick(call, nick), 1, call.now, kMinute);
    });
}

std::string sign_in_cookie(const std::string& token, const Config& config) {
    return fmt::format("{}={}; Path=/; Max-Age={}; HttpOnly; SameSite=Strict{}", kCookieName, token, kSignInLifetime,
                       config.listen.uses_tls() ? "; Secure" : "");
}

/// The author's new total, or nothing when no like of the player's is left to reward.
std::optional<std::int64_t> reward_like(Store& store, Id player, std::string_view author_nick) {
    std::optional<std::int64_t> total;
    store.database.transaction([&] {
        const auto author = store.players.find(author_nick);
        if (author && store.levels.claim_like_reward(player, author->id)) {
            total = store.players.add_experience(author->id, kLikeReward);
        }
    });
    return total;
}

}  // namespace

Response is_nick_taken(const Call& call) {
    return yes_or_no(call.service.store()->players.is_taken(call.name("n")));
}

Response register_player(const Call& call) {
    const std::string& nick = call.name("n");
    const std::string& password = password_of(call);

    const std::int64_t most_sign_ups = call.service.config().sign_ups_per_hour;
    // Spares the hash of a sign-up that would be refused; the count that holds is the one in the transaction.
    if (call.service.store()->limits.count(kSignUps, call.request.client, call.now, kHour) >= most_sign_ups) {
        throw Refusal(Status::too_many, "too many sign-ups from this address; wait an hour");
    }
    if (call.service.store()->players.is_taken(nick)) throw Refusal(Status::conflict, "the nick is taken");
    const std::string hash = call.service.password_desk().hash(nick, password, call.service.config().hash_cost);
    const auto store = call.service.store();
    store->database.transaction([&] {
        // Another server may have taken the nick, or counted sign-ups, while the password was hashed.
        if (store->players.is_taken(nick)) throw Refusal(Status::conflict, "the nick is taken");
        if (!store->limits.claim(kSignUps, call.request.client, 1, most_sign_ups, call.now, kHour)) {
            throw Refusal(Status::too_many, "too many sign-ups from this address; wait an hour");
        }
        store->players.add(nick, hash);
    });
    return done();
}

Response sign_in(const Call& call) {
    const std::string& nick = call.name("n");
    const std::string& password = password_of(call);

    claim_sign_in(*call.service.store(), call, nick);
    std::optional<Player> player;
    bool matches = false;
    try {
        player = call.service.store()->players.find(nick);
        const std::string hash = player ? call.service.store()->players.password_hash(player->id) : "";
        matches = call.service.password_desk().matches(nick, password, hash);
    } catch (...) {  // no answer to the guess was given, as when it was not hashed or the store failed
        give_back_failure(*call.service.store(), call, nick);
        throw;
    }
    if (!matches) return yes_or_no(false);

    give_back_failure(*call.service.store(), call, nick);
    const std::string token = new_token();
    call.service.store()->players.add_sign_in(player->id, hash_token(token), call.now);
    Response response = yes_or_no(true);
    response.cookie = sign_in_cookie(token, call.service.config());
    return response;
}

Response get_experience(const Call& call) {
    const auto player = call.service.store()->players.find(call.name("n"));
    return number_reply(player ? player->experience : 0);
}

Response add_own_experience(const Call& call) {
    const int points = points_of(call);
    const auto store = call.service.store();
    const Player player = call.sender_named(*store, call.name("n"));
    std::int64_t total = 0;
    store->database.transaction([&] {
        if (!store->limits.claim(kExperience, std::to_string(player.id), points, kExperiencePerMinute, call.now,
                                 kMinute)) {
            throw Refusal(Status::too_many, "more experience than play can give in a minute");
        }
        store->database.commit_with_next();  // the last write: the rows held go with it
        total = store->players.add_experience(player.id, points);
    });
    return number_reply(total);
}

Response add_own_or_authors_experience(const Call& call) {
    const std::string& nick = call.name("n");
    if (points_of(call) != kLikeReward) return add_own_experience(call);
    const Player sender = call.sender();
    if (sender.nick == nick) return add_own_experience(call);

    const WaitingRoom::Place waiting(call.service.reward_waits(), call.request.client);
    for (int wait = 0; wait < (waiting ? kLikeWaits : 1); ++wait) {
        if (wait > 0) std::this_thread::sleep_for(kLikeWait);
        if (const auto total = reward_like(*call.service.store(), sender.id, nick)) return number_reply(*total);
    }
    throw Refusal(Status::forbidden, "no like to reward");
}

Response top_players(const Call& call) {
    const std::vector<Player> players = call.service.store()->players.most_experienced(kTopPlayers);
    std::vector<std::string> rows;
    rows.reserve(players.size());
    for (const Player& player : players) rows.push_back(fmt::format(R"(["{}",{}])", player.nick, player.experience));
    return array_reply(rows);
}

}  // namespace kestrane::backend
