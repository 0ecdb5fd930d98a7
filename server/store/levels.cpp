#include "server/store/levels.h"

#include "editor/level_file/level_file.h"

namespace kestrane::backend {

Levels::Levels(Database& database, Records& records) : database_(database), records_(records) {
    Rows rows = database_.query("SELECT id, author, listed_at, likes, starter, trick, name FROM levels ORDER BY id");
    while (rows.next()) {
        index_.add({.id = rows.integer(0),
                    .author = rows.integer(1),
                    .listed_at = rows.integer(2),
                    .likes = static_cast<int>(rows.integer(3)),
                    .starter = rows.integer(4) != 0,
                    .trick = rows.integer(5) != 0},
                   rows.text(6));
    }
}

bool Levels::is_taken(std::string_view name) {
    return database_.integer("SELECT id FROM levels WHERE name = ?", name).has_value();
}

std::optional<Listing> Levels::find(std::string_view name) {
    const auto id = database_.integer("SELECT id FROM levels WHERE name = ?1 AND name = ?1 COLLATE BINARY", name);
    return id ? std::optional(get(*id)) : std::nullopt;
}

Listing Levels::get(Id level) {
    Rows row = database_.query(
        "SELECT author, name, nick, vehicle, likes FROM levels JOIN players ON players.id = author WHERE levels.id = ?",
        level);
    if (!row.next()) throw std::runtime_error("a level was removed behind the server's back; restart it");
    return {.id = level,
            .author = row.integer(0),
            .key = {row.text(1), row.text(2), static_cast<int>(row.integer(3))},
            .likes = static_cast<int>(row.integer(4))};
}

std::string Levels::text(Id level) {
    return database_.text("SELECT text FROM level_files WHERE level = ?", level).value();
}

std::string Levels::picture(Id level) {
    return database_.text("SELECT picture FROM level_files WHERE level = ?", level).value();
}

void Levels::add(const NewLevel& level, UnixTime now) {
    LevelIndex::Entry entry{.author = level.author,
                            .listed_at = now,
                            .starter = level.starter,
                            .trick = parse_level(level.text).mode == LevelMode::trick};
    database_.transaction([&] {
        database_.run("INSERT INTO levels (name, author, vehicle, trick, starter, listed_at) VALUES (?, ?, ?, ?, ?, ?)",
                      level.name, level.author, level.vehicle, entry.trick, level.starter, now);
        entry.id = database_.last_inserted();
        database_.run("INSERT INTO level_files VALUES (?, ?, ?)", entry.id, Blob{level.text}, Blob{level.picture});
        records_.clear(Board::published_level(level.name));
    });
    index_.add(entry, level.name);
}

bool Levels::add_picture(Id level, std::string_view picture) {
    return database_.run("UPDATE level_files SET picture = ? WHERE level = ? AND length(picture) = 0", Blob{picture},
                         level) > 0;
}

void Levels::remove(const Listing& level) {
    database_.transaction([&] {
        database_.run("DELETE FROM levels WHERE id = ?", level.id);
        records_.clear(Board::published_level(level.key.name));
    });
    index_.remove(level.id);
}

void Levels::like(Id level, Id player) {
    if (database_.integer("SELECT 1 FROM likes WHERE level = ? AND player = ?", level, player)) return;
    database_.transaction([&] {
        database_.run("INSERT INTO likes (level, player) VALUES (?, ?)", level, player);
        database_.run("UPDATE levels SET likes = likes + 1 WHERE id = ?", level);
    });
    index_.add_like(level);
}

bool Levels::claim_like_reward(Id player, Id author) {
    return database_.run(
               "UPDATE likes SET rewarded = 1 WHERE rowid = (SELECT likes.rowid FROM likes JOIN levels ON id = level "
               "WHERE player = ? AND NOT rewarded AND author = ?)",
               player, author) > 0;
}

}  // namespace kestrane::backend
