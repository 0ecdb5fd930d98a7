#include "server/store/players.h"

namespace kestrane::backend {
namespace {

/// The game's nick for "nobody is signed in".
constexpr std::string_view kNobodyNick = "empty";

/// The game signs in at every start, so old sign-ins would pile up.
constexpr int kSignInsPerPlayer = 16;

Player to_player(const Rows& row) {
    return {row.integer(0), row.text(1), row.integer(2)};
}

std::optional<Player> first_player(Rows rows) {
    return rows.next() ? std::optional(to_player(rows)) : std::nullopt;
}

}  // namespace

bool Players::is_taken(std::string_view nick) {
    return database_.integer("SELECT ?1 COLLATE NOCASE IN (?2, ?3) OR EXISTS (SELECT 1 FROM players WHERE nick = ?1)",
                             nick, kStudioNick, kNobodyNick) == 1;
}

Id Players::add(std::string_view nick, std::string_view password_hash) {
    database_.run("INSERT INTO players (nick, password_hash) VALUES (?, ?)", nick, password_hash);
    return database_.last_inserted();
}

std::optional<Player> Players::find(std::string_view nick) {
    auto player = first_player(database_.query("SELECT id, nick, experience FROM players WHERE nick = ?", nick));
    return player && player->nick == nick ? player : std::nullopt;
}

std::string Players::nick_of(Id player) {
    return database_.text("SELECT nick FROM players WHERE id = ?", player).value();
}

std::string Players::password_hash(Id player) {
    return database_.text("SELECT password_hash FROM players WHERE id = ?", player).value();
}

void Players::add_sign_in(Id player, std::string_view token_hash, UnixTime now) {
    database_.transaction([&] {
        database_.run("INSERT INTO sign_ins VALUES (?, ?, ?)", Blob{token_hash}, player, now + kSignInLifetime);
        database_.run(
            "DELETE FROM sign_ins WHERE rowid IN "
            "(SELECT rowid FROM sign_ins WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
            player, kSignInsPerPlayer);
    });
}

std::optional<Player> Players::signed_in_with(std::string_view token_hash, UnixTime now) {
    return first_player(database_.query(
        "SELECT id, nick, experience FROM sign_ins JOIN players ON id = player WHERE token_hash = ? AND expires_at > ?",
        Blob{token_hash}, now));
}

std::int64_t Players::add_experience(Id player, int points) {
    database_.run("UPDATE players SET experience = experience + ? WHERE id = ?", points, player);
    return database_.integer("SELECT experience FROM players WHERE id = ?", player).value();
}

std::vector<Player> Players::most_experienced(int count) {
    std::vector<Player> players;
    Rows rows =
        database_.query("SELECT id, nick, experience FROM players WHERE nick != ? ORDER BY experience DESC, id LIMIT ?",
                        kStudioNick, count);
    while (rows.next()) players.push_back(to_player(rows));
    return players;
}

void Players::mark_seen(Id player, UnixTime now) {
    database_.run("UPDATE players SET seen_at = ? WHERE id = ?", now, player);
}

std::int64_t Players::count_seen_since(UnixTime time) {
    return database_.integer("SELECT count(*) FROM players WHERE seen_at > ?", time).value();
}

}  // namespace kestrane::backend
