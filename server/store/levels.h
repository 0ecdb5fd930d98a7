// The listed levels, with their texts, pictures and likes.
#pragma once

#include <span>

#include "level_file/level_key.h"
#include "server/store/level_lists.h"
#include "server/store/records.h"

namespace kestrane::backend {

struct Listing {
    Id id = 0, author = 0;
    LevelKey key;
    int likes = 0;
};

/// A page of a list, with its levels' rows.
struct ListedPage {
    size_t total = 0;
    std::vector<Listing> levels;
};

struct NewLevel {
    std::string name;
    Id author = 0;
    int vehicle = 0;
    std::string text;
    std::string picture;  ///< may follow later
    bool starter = false;
    bool trick = false;  ///< read from the text before the write
};

/// A sign-in that a write checks in its own statement, for the player that it acts for.
struct SignIn {
    std::string_view token_hash;
    UnixTime now = 0;
};

enum class LevelFile { text, picture };

/// What became of a like: counted now or before, or refused.
enum class Liking { liked, no_level, unsigned_sender };

class Levels {
public:
    Levels(Database& database, Records& records) : database_(database), records_(records), lists_(database) {}

    LevelLists& lists() { return lists_; }
    /// Two names may not differ in case alone.
    bool is_taken(std::string_view name);
    /// By the exact name.
    std::optional<Listing> find(std::string_view name);
    Listing get(Id level);
    /// Those that are still listed, in the order given, read together.
    std::vector<Listing> get(std::span<const Id> levels);
    /// Not inside a snapshot: a list may first let old levels go. Reads the page and its rows as of one moment.
    ListedPage page(const LevelFilter& filter, const PageRequest& request, UnixTime now);
    std::string text(Id level);
    /// Empty when it has none.
    std::string picture(Id level);
    /// Its size in bytes, and a piece of it, for a download sent a piece at a time: neither changes once it is
    /// there, and ids are never used again. Nothing, or a shorter piece, once the level has gone.
    std::optional<size_t> file_size(Id level, LevelFile file);
    std::string file_piece(Id level, LevelFile file, size_t offset, size_t count);

    /// The name must not be taken. The level starts with an empty leaderboard. Its bytes count to what its author
    /// stores (`Players::stored`), as a picture added later does, until it is removed.
    void add(const NewLevel& level, UnixTime now);
    /// False, changing nothing, when the level has a picture already.
    bool add_picture(const Listing& level, std::string_view picture);
    /// Takes its files, likes and records along.
    void remove(const Listing& level);

    /// Counts once for each player and level, for the player signed in; changes nothing when no level has the exact
    /// name or the sign-in is not one. In PostgreSQL the sign-in is checked in the like's own statement.
    Liking like(std::string_view name, const SignIn& sign_in);
    /// Marks one of the player's likes of the author's levels as rewarded. False when all of them are.
    bool claim_like_reward(Id player, Id author);
    /// With the likes at which the lists hold it.
    LevelFacts facts(Id level);
    /// From a row of author, likes, starter and trick.
    static LevelFacts facts_of(Id level, Rows row);

private:
    void store(Id author, std::int64_t bytes);
    /// Of SQLite, whose writers take turns: in the transaction that found the level.
    void like(Id level, Id player);
    static std::optional<LevelFacts> first_facts(Id level, Rows row);

    Database& database_;
    Records& records_;
    LevelLists lists_;
};

}  // namespace kestrane::backend
