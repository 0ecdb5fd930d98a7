/*
 * Keeps the players' accounts, their sign-ins, experience, stored bytes and the time they were
 * last seen. Queries that yield a player select id, nick and experience in that order, for
 * `to_player` to read. Nicks are unique regardless of case but are found only by their exact
 * spelling. A sign-in is stored under the hash of its token with a time of expiry, and
 * `signed_in_with` leads from that hash back to the player.
 */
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
    if (database_.dialect() == Dialect::sqlite) {
        // The two reserved nicks count as taken in any case, so "EMPTY" is refused as well.
        // `COLLATE NOCASE` on the left side governs the whole `IN` comparison.
        return database_.integer(
                   "SELECT ?1 COLLATE NOCASE IN (?2, ?3) OR EXISTS (SELECT 1 FROM players WHERE nick = ?1)", nick,
                   kStudioNick, kNobodyNick) == 1;
    }
    return database_.integer(
               "SELECT CASE WHEN lower(?1) IN (lower(?2), lower(?3)) "
               "OR EXISTS (SELECT 1 FROM players WHERE lower(nick) = lower(?1)) THEN 1 ELSE 0 END",
               nick, kStudioNick, kNobodyNick) == 1;
}

Id Players::add(std::string_view nick, std::string_view password_hash) {
    return database_.returning("INSERT INTO players (nick, password_hash) VALUES (?1, ?2) RETURNING id", nick,
                               password_hash);
}

std::optional<Player> Players::find(std::string_view nick) {
    // PostgreSQL's index of nicks is of their lower case, and it reads every player for any other condition.
    auto player = first_player(
        database_.dialect() == Dialect::sqlite
            ? database_.query("SELECT id, nick, experience FROM players WHERE nick = ?1", nick)
            : database_.query("SELECT id, nick, experience FROM players WHERE lower(nick) = lower(?1)", nick));
    // The lookup may match in another case, so the spelling is compared here: with a player "Kim",
    // a search for "kim" finds nobody.
    return player && player->nick == nick ? player : std::nullopt;
}

std::string Players::nick_of(Id player) {
    // `value` throws for an unknown id, whereas `stored` answers 0.
    return database_.text("SELECT nick FROM players WHERE id = ?1", player).value();
}

std::string Players::password_hash(Id player) {
    return database_.text("SELECT password_hash FROM players WHERE id = ?1", player).value();
}

void Players::add_sign_in(Id player, std::string_view token_hash, UnixTime now) {
    database_.transaction([&] {
        // Bound as a blob, as in `signed_in_with`. Both must agree, since SQLite never finds a
        // blob equal to a text.
        database_.run("INSERT INTO sign_ins (token_hash, player, expires_at) VALUES (?1, ?2, ?3)", Blob{token_hash},
                      player, now + kSignInLifetime);
        if (database_.dialect() == Dialect::sqlite) {
            // The new sign-in is already in, so it is among the 16 kept: at the 17th, the offset
            // passes the newest 16 and the oldest is deleted. SQLite takes `OFFSET` only after a
            // `LIMIT`, and -1 stands for no limit.
            database_.run(
                "DELETE FROM sign_ins WHERE rowid IN "
                "(SELECT rowid FROM sign_ins WHERE player = ?1 ORDER BY rowid DESC LIMIT -1 OFFSET ?2)",
                player, kSignInsPerPlayer);
        } else {
            database_.run(
                "DELETE FROM sign_ins WHERE id IN "
                "(SELECT id FROM sign_ins WHERE player = ?1 ORDER BY id DESC OFFSET ?2)",
                player, kSignInsPerPlayer);
        }
    });
}

std::optional<Player> Players::signed_in_with(std::string_view token_hash, UnixTime now) {
    // An unknown token and an expired one give the same empty result. A sign-in that expires
    // exactly at `now` no longer holds.
    return first_player(database_.query(
        "SELECT players.id, nick, experience FROM sign_ins JOIN players ON players.id = player WHERE token_hash = ?1 "
        "AND expires_at > ?2",
        Blob{token_hash}, now));
}

std::int64_t Players::add_experience(Id player, int points) {
    // The sum is made in the statement, so two awards at once both count, and each caller gets the
    // total after its own.
    return database_.returning("UPDATE players SET experience = experience + ?1 WHERE id = ?2 RETURNING experience",
                               points, player);
}

std::vector<Player> Players::most_experienced(int count) {
    std::vector<Player> players;
    // Equal experience is settled by the lower id, which keeps the order the same from call to
    // call. The studio's own account is left out.
    Rows rows = database_.query(
        "SELECT id, nick, experience FROM players WHERE nick != ?1 ORDER BY experience DESC, id LIMIT ?2", kStudioNick,
        count);
    while (rows.next()) players.push_back(to_player(rows));
    return players;
}

std::int64_t Players::stored(Id player) {
    return database_.integer("SELECT stored FROM players WHERE id = ?1", player).value_or(0);
}

void Players::hold(Id player) {
    // The row stays locked until the surrounding transaction ends, so this is of use only inside
    // one. SQLite needs no lock because its writers take turns. `NO KEY` still lets other
    // transactions insert rows that refer to the player by a foreign key.
    if (database_.dialect() == Dialect::postgresql) {
        database_.run("SELECT 1 FROM players WHERE id = ?1 FOR NO KEY UPDATE", player);
    }
}

void Players::mark_seen(Id player, UnixTime now) {
    database_.run("UPDATE players SET seen_at = ?1 WHERE id = ?2", now, player);
}

std::int64_t Players::count_seen_since(UnixTime time) {
    // `count(*)` yields a row even when nobody matches, so `value` has something to return.
    // Players with a null `seen_at` are not counted.
    return database_.integer("SELECT count(*) FROM players WHERE seen_at > ?1", time).value();
}

}  // namespace kestrane::backend
