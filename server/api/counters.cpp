// The server's clock and its worldwide counts.
#include <fmt/format.h>

#include "server/api/handlers.h"

namespace kestrane::backend {
namespace {

/// The game reports every 180 seconds; a player stays online through one late report.
constexpr UnixTime kPresenceSeconds = 300;

}  // namespace

Response clock_and_build(const Call& call) {
    return json_reply(fmt::format("[{},{}]", call.now, call.service.config().minimum_build));
}

Response mark_online(const Call& call) {
    const std::string& nick = call.name("n");
    const auto store = call.service.store();
    // A nick is marked online by its own sign-in alone; anyone may ask how many are.
    if (const auto hash = call.sign_in_hash()) {
        const auto player = store->players.signed_in_with(*hash, call.now);
        if (player && player->nick == nick) store->players.mark_seen(player->id, call.now);
    }
    return number_reply(store->players.count_seen_since(call.now - kPresenceSeconds));
}

Response count_deaths(const Call& call) {
    return number_reply(call.service.store()->count(Counter::deaths));
}

Response add_death(const Call& call) {
    call.service.store()->increment(Counter::deaths);
    return done();
}

Response count_levels(const Call& call) {
    return json_reply(fmt::format(R"([["levels",{}]])", call.service.store()->levels.lists().size()));
}

}  // namespace kestrane::backend
