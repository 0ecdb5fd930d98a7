/*
 * Keeps published levels in the tables `levels`, `level_files` and `likes`, and keeps the lists,
 * the leaderboards and each author's count of stored bytes in step with them. A change that
 * touches several of these runs in one transaction, so that they move together or not at all.
 * Reads turn rows into listings through `listing_of`; a page first gets its ids from `lists_` and
 * then their rows from `get`. Methods branch on the dialect where SQLite and PostgreSQL differ in
 * case rules, locking or the way a like reaches the lists.
 */
#include "server/store/levels.h"

#include <algorithm>

#include "server/store/players.h"

namespace kestrane::backend {
namespace {

/// The most levels read by one statement: a page of the longest list.
constexpr size_t kLevelsAtOnce = 30;

/// From a row of id, author, name, the author's nick, vehicle and likes.
Listing listing_of(const Rows& row) {
    // Columns are read by position, so `find` and the batched `get` must select them in this same
    // order. A change to one select list has to be made in the other and here, as swapped integer
    // columns would raise no error.
    return {.id = row.integer(0),
            .author = row.integer(1),
            .key = {row.text(2), row.text(3), static_cast<int>(row.integer(4))},
            .likes = static_cast<int>(row.integer(5))};
}

}  // namespace

bool Levels::is_taken(std::string_view name) {
    // SQLite compares by the collation of the `name` column, while PostgreSQL folds both sides
    // with `lower`.
    return database_.dialect() == Dialect::sqlite
               ? database_.integer("SELECT id FROM levels WHERE name = ?1", name).has_value()
               : database_.integer("SELECT id FROM levels WHERE lower(name) = lower(?1)", name).has_value();
}

std::optional<Listing> Levels::find(std::string_view name) {
    // The first condition ignores case like `is_taken`, and the second then demands the exact
    // spelling. In PostgreSQL, with a level named "Hill", a search for "hill" passes the first and
    // fails the second, so nothing is found although the name is taken.
    Rows rows = database_.dialect() == Dialect::sqlite
                    ? database_.query(
                          "SELECT id, author, name, (SELECT nick FROM players WHERE players.id = author), "
                          "vehicle, likes FROM levels WHERE name = ?1 AND name = ?1 COLLATE BINARY",
                          name)
                    : database_.query(
                          "SELECT id, author, name, (SELECT nick FROM players WHERE players.id = author), "
                          "vehicle, likes FROM levels WHERE lower(name) = lower(?1) AND name = ?1",
                          name);
    return rows.next() ? std::optional(listing_of(rows)) : std::nullopt;
}

Listing Levels::get(Id level) {
    const std::vector<Listing> found = get(std::span(&level, 1));
    // A level that has gone leaves the vector empty, and `front` on an empty vector is undefined,
    // so this has to come first.
    if (found.empty()) throw std::runtime_error("a level was removed while it was read");
    return found.front();
}

std::vector<Listing> Levels::get(std::span<const Id> levels) {
    std::vector<Listing> found;
    // 70 ids are read in batches of 30, 30 and 10. An empty span runs no statement.
    for (size_t start = 0; start < levels.size(); start += kLevelsAtOnce) {
        const std::span<const Id> some = levels.subspan(start, std::min(kLevelsAtOnce, levels.size() - start));
        // Ids start at 1, so that 0 fills the places that this batch does not need. The nick is looked up for each
        // row: a join may read the players in order, up to the highest author of the page.
        Rows rows = database_.query(
            "SELECT id, author, name, (SELECT nick FROM players WHERE players.id = author), vehicle, likes "
            "FROM levels WHERE id IN (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
            "?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30)");
        // SQL parameters count from 1, hence the `+ 1`. The statement has as many placeholders as
        // `kLevelsAtOnce`, so the two must change together. With 10 ids in the batch, ?11 to ?30
        // are bound to 0.
        for (size_t i = 0; i < kLevelsAtOnce; ++i) rows.bind(static_cast<int>(i) + 1, i < some.size() ? some[i] : 0);
        std::vector<Listing> batch;
        while (rows.next()) batch.push_back(listing_of(rows));
        // `IN` gives rows in no promised order, so the ids are walked as they were asked for and
        // each is looked up in the batch. An id without a row is left out, which makes the result
        // shorter than the request, and an id given twice comes back twice.
        for (const Id level : some) {
            const auto listed =
                std::find_if(batch.begin(), batch.end(), [&](const Listing& l) { return l.id == level; });
            if (listed != batch.end()) found.push_back(*listed);
        }
    }
    return found;
}

ListedPage Levels::page(const LevelFilter& filter, const PageRequest& request, UnixTime now) {
    // Must stay ahead of the snapshot, since refreshing a list may write.
    lists_.refresh(filter, request, now);
    ListedPage page;
    // The ids and their rows are read in one snapshot. Otherwise a level removed between the two
    // reads would be missing from `levels` while `total` still counted it.
    database_.snapshot([&] {
        const LevelLists::Page ids = lists_.page(filter, request, now);
        page = {.total = ids.total, .levels = get(ids.levels)};
    });
    return page;
}

std::string Levels::text(Id level) {
    // `value` throws when the level has no row, unlike `file_piece`, which then returns an empty
    // string.
    return database_.text("SELECT text FROM level_files WHERE level = ?1", level).value();
}

std::string Levels::picture(Id level) {
    return database_.text("SELECT picture FROM level_files WHERE level = ?1", level).value();
}

std::optional<size_t> Levels::file_size(Id level, LevelFile file) {
    // The files are stored as blobs, so `length` counts bytes and not characters. Measuring in the
    // database spares sending the whole file.
    const auto size = file == LevelFile::text
                          ? database_.integer("SELECT length(text) FROM level_files WHERE level = ?1", level)
                          : database_.integer("SELECT length(picture) FROM level_files WHERE level = ?1", level);
    return size ? std::optional(static_cast<size_t>(*size)) : std::nullopt;
}

std::string Levels::file_piece(Id level, LevelFile file, size_t offset, size_t count) {
    // `substr` counts from 1 while `offset` counts from 0: offset 0 with count 4096 reads bytes 1
    // to 4096, and offset 4096 goes on from byte 4097. The casts in the statements give `substr`
    // the integer type that PostgreSQL's version for bytes takes.
    const auto from = static_cast<std::int64_t>(offset) + 1, length = static_cast<std::int64_t>(count);
    const auto piece = file == LevelFile::text
                           ? database_.text(
                                 "SELECT substr(text, CAST(?2 AS INTEGER), CAST(?3 AS INTEGER)) FROM level_files "
                                 "WHERE level = ?1",
                                 level, from, length)
                           : database_.text(
                                 "SELECT substr(picture, CAST(?2 AS INTEGER), CAST(?3 AS INTEGER)) FROM level_files "
                                 "WHERE level = ?1",
                                 level, from, length);
    // A piece past the end of the file and a level that has gone both give an empty string;
    // `file_size` tells them apart.
    return piece.value_or("");
}

void Levels::add(const NewLevel& level, UnixTime now) {
    LevelFacts facts{.author = level.author, .starter = level.starter, .trick = level.trick};
    database_.transaction([&] {
        // The id comes first because the files' row and the lists' entry both need it.
        facts.id = database_.returning(
            "INSERT INTO levels (name, author, vehicle, trick, starter, listed_at) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6) RETURNING id",
            level.name, level.author, level.vehicle, facts.trick, level.starter, now);
        // Without a column list, the values follow the table's own column order: level, text,
        // picture. The row is written even when the picture is empty, which is what lets
        // `add_picture` find it by a length of 0.
        database_.run("INSERT INTO level_files VALUES (?1, ?2, ?3)", facts.id, Blob{level.text}, Blob{level.picture});
        // A text of 9000 bytes and a picture of 1000 add 10000 to the author's count.
        store(level.author, static_cast<std::int64_t>(level.text.size() + level.picture.size()));
        lists_.add(facts, level.name);
        // Boards go by the level's name and not its id, so records set under the same name before
        // would otherwise show up on the new level.
        records_.clear(Board::published_level(level.name));
    });
}

bool Levels::add_picture(const Listing& level, std::string_view picture) {
    bool added = false;
    database_.transaction([&] {
        // The check for an empty picture is part of the update itself. Of two pictures sent at
        // once, the second finds a length above 0, changes no row and is not counted. No row
        // changes either when the level has gone, so that also returns false.
        added = database_.run("UPDATE level_files SET picture = ?1 WHERE level = ?2 AND length(picture) = 0",
                              Blob{picture}, level.id) > 0;
        if (added) store(level.author, static_cast<std::int64_t>(picture.size()));
    });
    return added;
}

// `remove` passes a negative number. The sum is made inside the statement, so changes by several
// writers add up, and it runs in the caller's transaction so that the count moves together with
// the files.
void Levels::store(Id author, std::int64_t bytes) {
    database_.run("UPDATE players SET stored = stored + ?2 WHERE id = ?1", author, bytes);
}

void Levels::remove(const Listing& level) {
    database_.transaction([&] {
        // Locked first against likes, which move its keys. Another server's removal may have been quicker.
        const bool there = database_.dialect() == Dialect::sqlite ||
                           database_.integer("SELECT 1 FROM levels WHERE id = ?1 FOR UPDATE", level.id).has_value();
        // The other removal has already taken the bytes off the author's count and the level out
        // of the lists; going on would make `facts` throw.
        if (!there) return;
        // Read before the row is deleted, and with `listed_likes` rather than `likes`. In
        // PostgreSQL a level may have 7 likes while the lists still hold it at 5, and it has to be
        // taken out at 5.
        const LevelFacts removed = facts(level.id);
        lists_.remove(removed, level.key.name);
        // Measured while the files are still there, since they go with the level. It takes off
        // what `add` and `add_picture` counted.
        store(removed.author, -(database_.dialect() == Dialect::sqlite
                                    ? database_.integer("SELECT length(text) + length(picture) FROM level_files "
                                                        "WHERE level = ?1",
                                                        level.id)
                                    : database_.integer("SELECT octet_length(text) + octet_length(picture) FROM "
                                                        "level_files WHERE level = ?1",
                                                        level.id))
                                   .value_or(0));
        database_.run("DELETE FROM likes WHERE level = ?1", level.id);
        database_.run("DELETE FROM levels WHERE id = ?1", level.id);
        records_.clear(Board::published_level(level.key.name));
    });
}

Liking Levels::like(std::string_view name, const SignIn& sign_in) {
    Liking liking = Liking::liked;
    if (database_.dialect() == Dialect::sqlite) {
        // The level is found in the like's own transaction: a removal then comes wholly before it or after it.
        database_.transaction([&] {
            // The sign-in is judged before the name, as in the PostgreSQL branch, so a sender who
            // is not signed in gets the same answer whether or not the level exists.
            const auto player = Players(database_).signed_in_with(sign_in.token_hash, sign_in.now);
            const auto level = player ? find(name) : std::nullopt;
            liking = !player ? Liking::unsigned_sender : level ? Liking::liked : Liking::no_level;
            // A repeated like changes nothing but is still reported as `liked`. The transaction
            // inside this call nests in the one around it.
            if (level) like(level->id, player->id);
        });
        return liking;
    }
    database_.transaction([&] {
        // The sign-in checked as `Players::signed_in_with` does, and the level found, liked, counted and marked for
        // the lists to take up (`LevelLists::list_likes`), in one statement that goes with its BEGIN and its COMMIT.
        // It locks the level before its like is added: another like of it waits here, and a removal of it waits or
        // has taken it (and its likes) away. Its one row gives whether the sign-in holds, and the level, whose id
        // as counted is null when the player liked it before.
        database_.commit_with_next();
        // `likes` goes up here while `listed_likes` stays as it was until the lists take up the
        // mark. A further like before then finds the mark in place, and `ON CONFLICT` keeps it to
        // one row for each level.
        Rows row = database_.query(
            "WITH sender AS (SELECT player FROM sign_ins WHERE token_hash = ?2 AND expires_at > ?3), "
            "level AS MATERIALIZED (SELECT id FROM levels WHERE lower(name) = lower(?1) AND name = ?1 "
            "FOR NO KEY UPDATE), "
            "liked AS (INSERT INTO likes (level, player) SELECT level.id, sender.player FROM level, sender "
            "ON CONFLICT DO NOTHING RETURNING level), "
            "counted AS (UPDATE levels SET likes = likes + 1 WHERE id IN (SELECT level FROM liked) RETURNING id), "
            "marked AS (INSERT INTO unlisted_likes (level) SELECT id FROM counted ON CONFLICT DO NOTHING) "
            "SELECT EXISTS (SELECT 1 FROM sender), level.id FROM (SELECT 1) AS one LEFT JOIN level ON true",
            name, Blob{sign_in.token_hash}, sign_in.now);
        // There is a row even for an unknown name: the left join starts from a single constant row
        // and then gives a null level id.
        row.next();
        // Without a valid sign-in `sender` is empty, so its join with `level` yields nothing to
        // insert. When neither branch applies, `liking` keeps its first value, for a new like and
        // a repeated one alike.
        if (row.integer(0) == 0) {
            liking = Liking::unsigned_sender;
        } else if (row.is_null(1)) {
            liking = Liking::no_level;
        }
    });
    return liking;
}

void Levels::like(Id level, Id player) {
    database_.transaction([&] {
        // Counted and listed at once.
        if (database_.run("INSERT INTO likes (level, player) VALUES (?1, ?2) ON CONFLICT DO NOTHING", level, player) ==
            0) {
            return;  // liked before
        }
        // Both columns are set from the old `likes`, so a level at 4 has 5 in each afterwards. The
        // columns returned must keep the order that `first_facts` reads.
        LevelFacts before = facts_of(
            level, database_.query("UPDATE levels SET likes = likes + 1, listed_likes = likes + 1 WHERE id = ?1 "
                                   "RETURNING author, likes, starter, trick",
                                   level));
        // `RETURNING` gives the new count, 5 in that example, but the lists still hold the level
        // at 4 and must be told the place it moves from.
        --before.likes;
        lists_.like(before);
    });
}

bool Levels::claim_like_reward(Id player, Id author) {
    // The subquery has to yield a single like. SQLite takes the first row of such a subquery,
    // while PostgreSQL raises an error on a second row and so needs `LIMIT 1`. The outer `rewarded
    // = 0` is checked again after waiting for another claim of the same like, so one like is not
    // rewarded twice. With no like left the subquery is null, which matches no row.
    return database_.dialect() == Dialect::sqlite
               ? database_.run(
                     "UPDATE likes SET rewarded = 1 WHERE rowid = (SELECT likes.rowid FROM likes JOIN levels ON id = "
                     "level WHERE player = ?1 AND NOT rewarded AND author = ?2)",
                     player, author) > 0
               : database_.run(
                     "UPDATE likes SET rewarded = 1 WHERE rewarded = 0 AND id = (SELECT likes.id FROM likes JOIN "
                     "levels "
                     "ON levels.id = level WHERE player = ?1 AND rewarded = 0 AND author = ?2 LIMIT 1)",
                     player, author) > 0;
}

LevelFacts Levels::facts(Id level) {
    // Selects `listed_likes` in the place where `like` returns `likes`; both end up in
    // `LevelFacts::likes`.
    return facts_of(level,
                    database_.query("SELECT author, listed_likes, starter, trick FROM levels WHERE id = ?1", level));
}

LevelFacts Levels::facts_of(Id level, Rows row) {
    // For callers that count on the level being there; a missing row is an error here and not an
    // empty result.
    auto facts = first_facts(level, std::move(row));
    if (!facts) throw std::runtime_error("a level was removed while it was changed");
    return *facts;
}

std::optional<LevelFacts> Levels::first_facts(Id level, Rows row) {
    if (!row.next()) return std::nullopt;
    // Read by position: author, a count of likes, starter, trick. The query decides which of the
    // two like counts stands second.
    return LevelFacts{.id = level,
                      .author = row.integer(0),
                      .likes = static_cast<int>(row.integer(1)),
                      .starter = row.integer(2) != 0,
                      .trick = row.integer(3) != 0};
}

}  // namespace kestrane::backend
