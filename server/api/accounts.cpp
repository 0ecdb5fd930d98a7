// Registration, sign-in and experience.
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "server/api/handlers.h"

namespace kestrane::backend {
namespace {

constexpr size_t kShortestPassword = 3;
constexpr size_t kLongestPassword = 64;
constexpr int kMostExperienceAtOnce = 5000;  // a legendary chest gives up to 3500
constexpr int kLikeReward = 20;
constexpr int kTopPlayers = 15;

/// The game sends a like and its reward together, on two connections, so the reward may have to wait for the like.
constexpr int kLikeWaits = 10;
constexpr std::chrono::milliseconds kLikeWait{30};

const std::string& password_of(const Call& call) {
    const std::string& password = call.text("p");
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) refuse_value("p");
    return password;
}

int points_of(const Call& call) {
    return call.whole_number("s", 0, kMostExperienceAtOnce);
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

    const auto desk = call.service.password_desk();  // also keeps the nick free until it is added
    if (call.service.store()->players.is_taken(nick)) throw Refusal(Status::conflict, "the nick is taken");
    const std::string hash = hash_password(password, call.service.config().hash_cost);
    call.service.store()->players.add(nick, hash);
    return done();
}

Response sign_in(const Call& call) {
    const std::string& nick = call.name("n");
    const std::string& password = password_of(call);

    const auto desk = call.service.password_desk();
    // Not "false": on that the game would forget its saved account.
    if (!desk->allows(call.request.client, nick, call.now)) {
        throw Refusal(Status::unavailable, "too many failed sign-ins; wait a minute");
    }
    const auto player = call.service.store()->players.find(nick);
    const std::string hash = player ? call.service.store()->players.password_hash(player->id) : "";
    if (!password_matches(password, hash)) {
        desk->count_failure(call.request.client, nick, call.now);
        return yes_or_no(false);
    }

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
    const Player player = call.sender_named(call.name("n"));
    return number_reply(call.service.store()->players.add_experience(player.id, points));
}

Response add_own_or_authors_experience(const Call& call) {
    const std::string& nick = call.name("n");
    if (points_of(call) != kLikeReward) return add_own_experience(call);
    const Player sender = call.sender();
    if (sender.nick == nick) return add_own_experience(call);

    for (int wait = 0; wait < kLikeWaits; ++wait) {
        if (const auto total = reward_like(*call.service.store(), sender.id, nick)) return number_reply(*total);
        std::this_thread::sleep_for(kLikeWait);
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
