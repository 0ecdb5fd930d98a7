#include "server/store/schema.h"

#include <fmt/format.h>

#include "server/store/level_lists.h"
#include "server/store/records.h"

namespace kestrane::backend {
namespace {

/// Version 2: lists and ranks in the database, so that they cost a page and not the catalogue, and limits.
constexpr Sql kSqliteSecondTables = R"(
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version VALUES (2);
PRAGMA user_version = 2;

CREATE TABLE ranked_nodes (
    tree  INTEGER,
    level INTEGER,
    node  INTEGER,
    n     INTEGER NOT NULL,
    PRIMARY KEY (tree, level, node)
) WITHOUT ROWID;
CREATE TABLE boards (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);
CREATE TABLE list_windows (span INTEGER PRIMARY KEY, swept INTEGER NOT NULL);
CREATE TABLE limits (
    scope   TEXT NOT NULL,
    subject TEXT NOT NULL,
    since   INTEGER NOT NULL,
    n       INTEGER NOT NULL,
    PRIMARY KEY (scope, subject)
) WITHOUT ROWID;
CREATE INDEX limits_by_age ON limits (scope, since);

CREATE INDEX levels_by_time ON levels (listed_at);
CREATE INDEX levels_by_author ON levels (author, id);
CREATE INDEX levels_by_author_likes ON levels (author, likes, id);
CREATE INDEX records_ascending ON records (board, value, id);
CREATE INDEX records_descending ON records (board, value DESC, id);
CREATE VIRTUAL TABLE level_names USING fts5 (name, tokenize = 'trigram');
INSERT INTO level_names (rowid, name) SELECT id, name FROM levels;
)";

/// Version 3: the parts of level names, for a search that costs its page, and each author's number of levels.
constexpr Sql kSqliteThirdTables = R"(
INSERT INTO schema_version VALUES (3);
PRAGMA user_version = 3;

DROP TABLE level_names;
ALTER TABLE players ADD COLUMN listed INTEGER NOT NULL DEFAULT 0;  -- levels
CREATE TABLE name_parts (part TEXT, level INTEGER, PRIMARY KEY (part, level)) WITHOUT ROWID;
CREATE TABLE name_part_counts (part TEXT PRIMARY KEY, n INTEGER NOT NULL) WITHOUT ROWID;
)";

/// Version 2 in PostgreSQL, but for the trigram index on names that the third replaces.
constexpr Sql kPostgresqlTables = R"(
CREATE TABLE schema_version (version INTEGER NOT NULL);
INSERT INTO schema_version VALUES (2);

CREATE TABLE counters (name TEXT PRIMARY KEY, value BIGINT NOT NULL);

CREATE TABLE players (
    id            BIGSERIAL PRIMARY KEY,
    nick          TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    experience    BIGINT NOT NULL DEFAULT 0,
    seen_at       BIGINT NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX players_by_nick ON players (lower(nick));
CREATE INDEX players_by_experience ON players (experience DESC);
CREATE INDEX players_by_presence ON players (seen_at);

CREATE TABLE sign_ins (
    token_hash BYTEA NOT NULL UNIQUE,
    player     BIGINT NOT NULL REFERENCES players,
    expires_at BIGINT NOT NULL,
    id         BIGSERIAL
);
CREATE INDEX sign_ins_by_player ON sign_ins (player);

CREATE TABLE levels (
    id        BIGSERIAL PRIMARY KEY,
    name      TEXT NOT NULL,
    author    BIGINT NOT NULL REFERENCES players,
    vehicle   INTEGER NOT NULL,
    trick     INTEGER NOT NULL,
    starter   INTEGER NOT NULL,
    listed_at BIGINT NOT NULL,
    likes     INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX levels_by_name ON levels (lower(name));
CREATE INDEX levels_by_time ON levels (listed_at);
CREATE INDEX levels_by_author ON levels (author, id);
CREATE INDEX levels_by_author_likes ON levels (author, likes, id);

CREATE TABLE level_files (
    level   BIGINT PRIMARY KEY REFERENCES levels ON DELETE CASCADE,
    text    BYTEA NOT NULL,
    picture BYTEA NOT NULL
);

CREATE TABLE drafts (
    author     BIGINT NOT NULL REFERENCES players,
    name       TEXT NOT NULL,
    changed_at BIGINT NOT NULL,
    vehicle    INTEGER NOT NULL,
    confirmed  INTEGER NOT NULL,
    text       BYTEA NOT NULL,
    picture    BYTEA NOT NULL,
    id         BIGSERIAL,
    UNIQUE (author, name)
);

CREATE TABLE likes (
    level    BIGINT NOT NULL REFERENCES levels ON DELETE CASCADE,
    player   BIGINT NOT NULL REFERENCES players,
    rewarded INTEGER NOT NULL DEFAULT 0,
    id       BIGSERIAL,
    UNIQUE (level, player)
);
CREATE INDEX unrewarded_likes ON likes (player) WHERE rewarded = 0;

CREATE TABLE records (
    id     BIGSERIAL PRIMARY KEY,
    board  TEXT NOT NULL,
    player BIGINT NOT NULL REFERENCES players,
    value  DOUBLE PRECISION NOT NULL,
    UNIQUE (board, player)
);
CREATE INDEX records_ascending ON records (board, value, id);
CREATE INDEX records_descending ON records (board, value DESC, id);

CREATE TABLE race_rounds (round BIGINT PRIMARY KEY, level BIGINT REFERENCES levels ON DELETE SET NULL);
CREATE TABLE ghosts (player BIGINT PRIMARY KEY REFERENCES players, record BYTEA NOT NULL);

CREATE TABLE ranked_nodes (tree INTEGER, level INTEGER, node BIGINT, n BIGINT NOT NULL, PRIMARY KEY (tree, level, node));
CREATE TABLE boards (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL UNIQUE);
CREATE TABLE list_windows (span INTEGER PRIMARY KEY, swept BIGINT NOT NULL);
CREATE TABLE limits (
    scope   TEXT NOT NULL,
    subject TEXT NOT NULL,
    since   BIGINT NOT NULL,
    n       BIGINT NOT NULL,
    PRIMARY KEY (scope, subject)
);
CREATE INDEX limits_by_age ON limits (scope, since);
)";

constexpr Sql kPostgresqlThirdTables = R"(
INSERT INTO schema_version VALUES (3);

DROP INDEX IF EXISTS levels_by_name_parts;
DROP INDEX players_by_experience;
CREATE INDEX players_by_experience ON players (experience DESC, id);
ALTER TABLE players ADD COLUMN listed BIGINT NOT NULL DEFAULT 0;
CREATE TABLE name_parts (part TEXT, level BIGINT, PRIMARY KEY (part, level));
CREATE TABLE name_part_counts (part TEXT PRIMARY KEY, n BIGINT NOT NULL);
)";

/// Version 4: in PostgreSQL the upper nodes of the ranked sets are kept in stripes (see `RankedSet`), which the
/// rebuilding after an upgrade lays out.
constexpr Sql kSqliteFourthTables = R"(
INSERT INTO schema_version VALUES (4);
PRAGMA user_version = 4;
)";
constexpr Sql kPostgresqlFourthTables = "INSERT INTO schema_version VALUES (4)";

/// Version 5: in PostgreSQL no index holds a level's likes, so that a like, which changes the level's row alone,
/// writes it anew in its page and touches none of its indexes; and the pages of levels keep room for it. A list of an
/// author's levels sorted by likes then reads them all, which are few beside the likes that they get.
constexpr Sql kSqliteFifthTables = R"(
INSERT INTO schema_version VALUES (5);
PRAGMA user_version = 5;
)";
constexpr Sql kPostgresqlFifthTables = R"(
INSERT INTO schema_version VALUES (5);
DROP INDEX IF EXISTS levels_by_author_likes;
ALTER TABLE levels SET (fillfactor = 80);
)";

/// Version 6: the keys of the sets sorted by likes give the id 24 bits, not 32, so that a like changes fewer nodes;
/// the lists are laid out anew.
constexpr Sql kSqliteSixthTables = R"(
INSERT INTO schema_version VALUES (6);
PRAGMA user_version = 6;
)";
constexpr Sql kPostgresqlSixthTables = "INSERT INTO schema_version VALUES (6)";

/// Version 7: in PostgreSQL a like's row names its level and player without a foreign key, whose checks ran two
/// queries of their own in every like: the like's statement locks the level that it finds, the player comes from a
/// sign-in, and a level's likes go with it (`Levels::remove`).
constexpr Sql kSqliteSeventhTables = R"(
INSERT INTO schema_version VALUES (7);
PRAGMA user_version = 7;
)";
constexpr Sql kPostgresqlSeventhTables = R"(
INSERT INTO schema_version VALUES (7);
ALTER TABLE likes DROP CONSTRAINT IF EXISTS likes_level_fkey, DROP CONSTRAINT IF EXISTS likes_player_fkey;
)";

/// Version 8: each player's bytes of published levels, texts and pictures, held to a quota when a level is published
/// and counted from the levels already there.
constexpr Sql kSqliteEighthTables = R"(
INSERT INTO schema_version VALUES (8);
PRAGMA user_version = 8;
ALTER TABLE players ADD COLUMN stored INTEGER NOT NULL DEFAULT 0;
UPDATE players SET stored = (SELECT coalesce(sum(length(text) + length(picture)), 0) FROM levels
    JOIN level_files ON level_files.level = levels.id WHERE levels.author = players.id);
)";
constexpr Sql kPostgresqlEighthTables = R"(
INSERT INTO schema_version VALUES (8);
ALTER TABLE players ADD COLUMN stored BIGINT NOT NULL DEFAULT 0;
UPDATE players SET stored = (SELECT coalesce(sum(octet_length(text) + octet_length(picture)), 0) FROM levels
    JOIN level_files ON level_files.level = levels.id WHERE levels.author = players.id);
)";

/// Version 9: in the sets sorted by likes the nodes of levels 1 and 2 count 4,096 of the level below, so that a node
/// of level 2 holds the keys of one number of likes (see `LevelLists`); the lists are laid out anew.
constexpr Sql kSqliteNinthTables = R"(
INSERT INTO schema_version VALUES (9);
PRAGMA user_version = 9;
)";
constexpr Sql kPostgresqlNinthTables = "INSERT INTO schema_version VALUES (9)";

/// Version 10: each level keeps the likes at which the lists hold it. In PostgreSQL a like only marks its level as
/// unlisted, and the lists take up the marked levels' likes together, a few hundred levels in one write (see
/// `LevelLists::list_likes`); SQLite lists each like as it is counted.
constexpr Sql kSqliteTenthTables = R"(
INSERT INTO schema_version VALUES (10);
PRAGMA user_version = 10;
ALTER TABLE levels ADD COLUMN listed_likes INTEGER NOT NULL DEFAULT 0;
UPDATE levels SET listed_likes = likes;
)";
constexpr Sql kPostgresqlTenthTables = R"(
INSERT INTO schema_version VALUES (10);
ALTER TABLE levels ADD COLUMN listed_likes INTEGER NOT NULL DEFAULT 0;
UPDATE levels SET listed_likes = likes;
CREATE TABLE unlisted_likes (level BIGINT PRIMARY KEY);
)";

int stored_version(Database& database) {
    if (database.dialect() == Dialect::sqlite) {
        return static_cast<int>(database.integer("PRAGMA user_version").value_or(0));
    }
    if (!database.integer("SELECT 1 FROM pg_tables WHERE tablename = 'schema_version'")) return 0;
    return static_cast<int>(database.integer("SELECT max(version) FROM schema_version").value_or(0));
}

}  // namespace

void prepare_schema(Database& database, std::string_view name, UnixTime now) {
    // Servers that start together on one database take turns here, and only the first creates the tables.
    database.transaction([&] {
        database.take_turn();
        const int version = stored_version(database);
        if (version > kSchemaVersion) {
            throw std::runtime_error(
                fmt::format("{} has schema version {}; this server knows {}", name, version, kSchemaVersion));
        }
        if (version == kSchemaVersion) return;
        if (database.dialect() == Dialect::postgresql) {
            if (version == 0) database.run_script(kPostgresqlTables);
            if (version <= 2) database.run_script(kPostgresqlThirdTables);
            if (version <= 3) database.run_script(kPostgresqlFourthTables);
            if (version <= 4) database.run_script(kPostgresqlFifthTables);
            if (version <= 5) database.run_script(kPostgresqlSixthTables);
            if (version <= 6) database.run_script(kPostgresqlSeventhTables);
            if (version <= 7) database.run_script(kPostgresqlEighthTables);
            if (version <= 8) database.run_script(kPostgresqlNinthTables);
            database.run_script(kPostgresqlTenthTables);
        } else {
            if (version == 0) database.run_script(kSqliteFirstTables);
            if (version <= 1) database.run_script(kSqliteSecondTables);
            if (version <= 2) database.run_script(kSqliteThirdTables);
            if (version <= 3) database.run_script(kSqliteFourthTables);
            if (version <= 4) database.run_script(kSqliteFifthTables);
            if (version <= 5) database.run_script(kSqliteSixthTables);
            if (version <= 6) database.run_script(kSqliteSeventhTables);
            if (version <= 7) database.run_script(kSqliteEighthTables);
            if (version <= 8) database.run_script(kSqliteNinthTables);
            database.run_script(kSqliteTenthTables);
        }
        // Each is laid out anew when it is kept otherwise than the stored version keeps it.
        if (version < 9) LevelLists(database).rebuild(now);
        if (version < 4) Records(database).rebuild();
    });
}

}  // namespace kestrane::backend
