// The tables of the database, which the server creates and upgrades itself. Times are Unix seconds.
#pragma once

#include "server/store/database.h"

namespace kestrane::backend {

inline constexpr int kSchemaVersion = 10;

/// Version 1 in SQLite: what the first servers made, and what the later versions build on.
inline constexpr Sql kSqliteFirstTables = R"(
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;

CREATE TABLE players (
    id            INTEGER PRIMARY KEY,
    nick          TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,  -- empty: nobody can sign in
    experience    INTEGER NOT NULL DEFAULT 0,
    seen_at       INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX players_by_experience ON players (experience DESC);
CREATE INDEX players_by_presence ON players (seen_at);

CREATE TABLE sign_ins (
    token_hash BLOB NOT NULL UNIQUE,
    player     INTEGER NOT NULL REFERENCES players,
    expires_at INTEGER NOT NULL
);
CREATE INDEX sign_ins_by_player ON sign_ins (player);

CREATE TABLE levels (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    name      TEXT NOT NULL UNIQUE COLLATE NOCASE,
    author    INTEGER NOT NULL REFERENCES players,
    vehicle   INTEGER NOT NULL,
    trick     INTEGER NOT NULL,
    starter   INTEGER NOT NULL,
    listed_at INTEGER NOT NULL,
    likes     INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE level_files (
    level   INTEGER PRIMARY KEY REFERENCES levels ON DELETE CASCADE,
    text    BLOB NOT NULL,
    picture BLOB NOT NULL  -- empty until it has arrived
);

CREATE TABLE drafts (
    author     INTEGER NOT NULL REFERENCES players,
    name       TEXT NOT NULL,
    changed_at INTEGER NOT NULL,
    vehicle    INTEGER NOT NULL,
    confirmed  INTEGER NOT NULL,
    text       BLOB NOT NULL,
    picture    BLOB NOT NULL,
    UNIQUE (author, name)
);

CREATE TABLE likes (
    level    INTEGER NOT NULL REFERENCES levels ON DELETE CASCADE,
    player   INTEGER NOT NULL REFERENCES players,
    rewarded INTEGER NOT NULL DEFAULT 0,  -- whether the author has had the experience for it
    UNIQUE (level, player)
);
CREATE INDEX unrewarded_likes ON likes (player) WHERE NOT rewarded;

CREATE TABLE records (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,  -- new with every improvement: the lower one wins a tie
    board  TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    value  REAL NOT NULL,
    UNIQUE (board, player)
);

CREATE TABLE race_rounds (round INTEGER PRIMARY KEY, level INTEGER REFERENCES levels ON DELETE SET NULL);

CREATE TABLE ghosts (player INTEGER PRIMARY KEY REFERENCES players, record BLOB NOT NULL);
)";

/// Creates the tables of a new database, or brings those of an older version up to date. Throws for a database
/// of a later version.
void prepare_schema(Database& database, std::string_view name, UnixTime now);

}  // namespace kestrane::backend
