/*
 * Stores every run of three or more characters of a level's name as a row in `name_parts`, and the
 * number of levels for each run in `name_part_counts`. A search thus becomes an exact lookup of
 * its lowered text: `count` reads the second table, `page` and `newest_with_likes` the first.
 * `add` and `remove` change both tables in one transaction, which keeps the counts true to the
 * rows. `rebuild` makes both anew in SQL and must yield the same parts as `name_parts`.
 */
#include "server/store/name_index.h"

#include <algorithm>
#include <cctype>

#include "server/store/level_lists.h"

namespace kestrane::backend {
namespace {

// Shared by `name_parts` and `rebuild`. A shorter search text matches nothing, and a new value
// takes effect on levels already indexed only after a rebuild.
constexpr size_t kShortestPart = 3;

std::string lowered(std::string_view text) {
    std::string lower(text);
    // `std::tolower` is undefined for negative values other than EOF, which a plain `char` may
    // hold, hence the cast to `unsigned char`.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

}  // namespace

std::vector<std::string> name_parts(std::string_view name) {
    const std::string lower = lowered(name);
    std::vector<std::string> parts;
    // "Hills" gives hil, hill, hills, ill, ills and lls. Adding to `start` instead of subtracting
    // from the size keeps the unsigned arithmetic from wrapping for names under three characters,
    // which give no parts.
    for (size_t start = 0; start + kShortestPart <= lower.size(); ++start) {
        for (size_t length = kShortestPart; start + length <= lower.size(); ++length)
            parts.push_back(lower.substr(start, length));
    }
    // "banana" holds "ana" twice, and the level must count once for it. `std::unique` drops only
    // neighbours, so the sort has to come first.
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    return parts;
}

size_t NameIndex::count(std::string_view text) {
    // A part that no level has is without a row, since `remove` deletes counts that reach 0.
    return static_cast<size_t>(
        database_.integer("SELECT n FROM name_part_counts WHERE part = ?1", lowered(text)).value_or(0));
}

std::vector<Id> NameIndex::page(std::string_view text, Order order, size_t skipped, size_t count) {
    const std::string part = lowered(text);
    const auto limit = static_cast<std::int64_t>(count);
    const auto offset = static_cast<std::int64_t>(skipped);
    // Ids grow with each new level, so their order stands for the date. A direction cannot be
    // bound as a parameter, hence two statements. The third page of 20 has `skipped` 40 and reads
    // matches 41 to 60.
    Rows rows = order == Order::descending
                    ? database_.query(
                          "SELECT level FROM name_parts WHERE part = ?1 ORDER BY level DESC "
                          "LIMIT ?2 OFFSET ?3",
                          part, limit, offset)
                    : database_.query("SELECT level FROM name_parts WHERE part = ?1 ORDER BY level LIMIT ?2 OFFSET ?3",
                                      part, limit, offset);
    std::vector<Id> levels;
    while (rows.next()) levels.push_back(rows.integer(0));
    return levels;
}

std::vector<std::pair<Id, int>> NameIndex::newest_with_likes(std::string_view text, size_t count) {
    std::vector<std::pair<Id, int>> levels;
    // The limit applies inside the subquery, before the join, so likes are looked up for at most
    // `count` levels. The join need not keep the inner order.
    for (Rows rows = database_.query("SELECT id, likes FROM (SELECT level FROM name_parts WHERE part = ?1 "
                                     "ORDER BY level DESC LIMIT ?2) AS found JOIN levels ON levels.id = found.level",
                                     lowered(text), static_cast<std::int64_t>(count));
         rows.next();) {
        levels.emplace_back(rows.integer(0), static_cast<int>(rows.integer(1)));
    }
    return levels;
}

void NameIndex::add(Id level, std::string_view name) {
    database_.transaction([&] {
        for (const std::string& part : name_parts(name)) {
            database_.run("INSERT INTO name_parts (part, level) VALUES (?1, ?2)", part, level);
            // The old value is written `name_part_counts.n` because PostgreSQL rejects a bare `n`
            // here as ambiguous with the row being inserted.
            database_.run(
                "INSERT INTO name_part_counts (part, n) VALUES (?1, 1) "
                "ON CONFLICT (part) DO UPDATE SET n = name_part_counts.n + 1",
                part);
        }
    });
}

void NameIndex::remove(Id level, std::string_view name) {
    database_.transaction([&] {
        for (const std::string& part : name_parts(name)) {
            // The count goes down only when a row was really deleted, so removing a level twice
            // does no harm to it. The name must be the one the level was added with, or other
            // parts are looked for.
            if (database_.run("DELETE FROM name_parts WHERE part = ?1 AND level = ?2", part, level) == 0) continue;
            database_.run("UPDATE name_part_counts SET n = n - 1 WHERE part = ?1", part);
            database_.run("DELETE FROM name_part_counts WHERE part = ?1 AND n = 0", part);
        }
    });
}

void NameIndex::rebuild() {
    // The same parts as `name_parts`, made by the database in the order of its index: a million levels have tens of
    // millions of parts, too many to hold in memory or to insert quickly one by one. Names are plain letters,
    // digits and "_", which `lower` lowers alike in both kinds of database.
    database_.transaction([&] {
        database_.run("DELETE FROM name_parts");
        database_.run("DELETE FROM name_part_counts");
        // `place` holds the numbers from 1 to `kLongestName` and serves as both start and length.
        // In a name of 5 letters, start 3 with length 3 ends at 5 and is kept, while start 4 would
        // end at 6 and is dropped. `DISTINCT` does the work of `std::unique` above.
        database_.run(
            "WITH RECURSIVE place(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM place WHERE i < ?1) "
            "INSERT INTO name_parts (part, level) "
            "SELECT DISTINCT lower(substr(name, start.i, span.i)), id FROM levels, place AS start, place AS span "
            "WHERE span.i >= ?2 AND start.i + span.i - 1 <= length(name) ORDER BY 1, 2",
            static_cast<std::int64_t>(kLongestName), static_cast<std::int64_t>(kShortestPart));
        // Has to follow the insert, as it counts the rows just written.
        database_.run("INSERT INTO name_part_counts (part, n) SELECT part, count(*) FROM name_parts GROUP BY part");
    });
}

}  // namespace kestrane::backend
