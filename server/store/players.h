// Accounts: nicks, password hashes, sign-ins, experience and presence.
#pragma once

#include <vector>

#include "server/store/database.h"

namespace kestrane::backend {

/// The author of the starter levels.
inline constexpr std::string_view kStudioNick = "Brenvik";

inline constexpr UnixTime kSignInLifetime = 30 * 24 * 3600;

struct Player {
    Id id = 0;
    std::string nick;
    std::int64_t experience = 0;
};

class Players {
public:
    explicit Players(Database& database) : database_(database) {}

    /// Two nicks may not differ in case alone, and the reserved ones are always taken.
    bool is_taken(std::string_view nick);
    /// The nick must not be in use. Nobody can sign in to an account whose hash is empty.
    Id add(std::string_view nick, std::string_view password_hash);
    /// By the exact nick, since the game compares nicks exactly.
    std::optional<Player> find(std::string_view nick);
    std::string nick_of(Id player);
    std::string password_hash(Id player);

    void add_sign_in(Id player, std::string_view token_hash, UnixTime now);
    std::optional<Player> signed_in_with(std::string_view token_hash, UnixTime now);

    /// Returns the new total.
    std::int64_t add_experience(Id player, int points);
    std::vector<Player> most_experienced(int count);

    /// Within a transaction, waits for the others that hold the player and holds it to the end, in PostgreSQL; in
    /// SQLite writers take turns anyway. For writes of the player's own that read before they decide.
    void hold(Id player);

    /// Bytes of the player's levels, texts and pictures, which `Levels` keeps as they are added and removed.
    std::int64_t stored(Id player);

    void mark_seen(Id player, UnixTime now);
    std::int64_t count_seen_since(UnixTime time);

private:
    Database& database_;
};

}  // namespace kestrane::backend
