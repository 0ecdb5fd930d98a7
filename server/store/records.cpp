#include "server/store/records.h"

#include <algorithm>
#include <bit>
#include <map>

#include "server/store/ranked_set.h"

namespace kestrane::backend {
namespace {

/// Results are never negative, and then the bits of a double sort as it does. Those below these are dropped.
constexpr int kDroppedBits = 30;
constexpr int kKeyBits = 34;
/// Above the numbers of the level sets.
constexpr int kFirstBoardTree = 1000;

Key key_of(double value) {
    return static_cast<Key>(std::bit_cast<std::uint64_t>(std::max(value, 0.0)) >> kDroppedBits) + 1;
}

/// The lowest value of a key's group; that of the next key ends it.
double lowest_of(Key key) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(key - 1) << kDroppedBits);
}

RankedSet results(Database& database, Id board) {
    return RankedSet(database, static_cast<int>(kFirstBoardTree + board), kKeyBits, /*distinct=*/false);
}

bool is_better(double value, double than, Order order) {
    return order == Order::ascending ? value < than : value > than;
}

}  // namespace

std::optional<Standing> Records::standing(const Board& board, Order order, Id player) {
    std::optional<Standing> found;
    database_.snapshot([&] {
        Rows rows = database_.query(
            "SELECT value, records.id, boards.id FROM records JOIN boards ON boards.name = records.board "
            "WHERE records.board = ?1 AND player = ?2",
            board.name, player);
        if (!rows.next()) return;
        const Entry entry{rows.real(0), rows.integer(1)};
        RankedSet set = results(database_, rows.integer(2));
        const Key key = key_of(entry.value);
        // Better are the results of the groups before the entry's, and those before it in its own group.
        const bool ascending = order == Order::ascending;
        const size_t before_group = ascending ? set.count_below(key) : set.size() - set.count_below(key + 1);
        database_.commit_with_next();
        // In PostgreSQL the values come through a materialized CTE, which hides them from the planner: a plan for
        // the values given, which looked cheaper once the table's statistics were gathered, would otherwise be
        // made for every call, at several times the cost of the count.
        const bool postgresql = database_.dialect() == Dialect::postgresql;
        const auto in_group =
            ascending
                ? (postgresql ? database_.integer(
                                    "WITH p AS MATERIALIZED (SELECT CAST(?1 AS TEXT) AS board, CAST(?2 AS DOUBLE "
                                    "PRECISION) AS low, CAST(?3 AS DOUBLE PRECISION) AS value, CAST(?4 AS BIGINT) "
                                    "AS id) SELECT count(*) FROM p, records r WHERE r.board = p.board AND "
                                    "r.value >= p.low AND r.value <= p.value AND (r.value < p.value OR r.id < p.id)",
                                    board.name, lowest_of(key), entry.value, entry.id)
                              : database_.integer("SELECT count(*) FROM records WHERE board = ?1 AND value >= ?2 "
                                                  "AND value <= ?3 AND (value < ?3 OR id < ?4)",
                                                  board.name, lowest_of(key), entry.value, entry.id))
                : (postgresql ? database_.integer(
                                    "WITH p AS MATERIALIZED (SELECT CAST(?1 AS TEXT) AS board, CAST(?2 AS DOUBLE "
                                    "PRECISION) AS high, CAST(?3 AS DOUBLE PRECISION) AS value, CAST(?4 AS BIGINT) "
                                    "AS id) SELECT count(*) FROM p, records r WHERE r.board = p.board AND "
                                    "r.value >= p.value AND r.value < p.high AND (r.value > p.value OR r.id < p.id)",
                                    board.name, lowest_of(key + 1), entry.value, entry.id)
                              : database_.integer("SELECT count(*) FROM records WHERE board = ?1 AND value >= ?3 "
                                                  "AND value < ?2 AND (value > ?3 OR id < ?4)",
                                                  board.name, lowest_of(key + 1), entry.value, entry.id));
        const size_t better = before_group + static_cast<size_t>(in_group.value_or(0));
        found = Standing{player, entry.value, better + 1};
    });
    return found;
}

std::vector<Standing> Records::standings(const Board& board, Order order, size_t first_rank, size_t count) {
    std::vector<Standing> found;
    database_.snapshot([&] {
        const auto id = board_id(board);
        if (!id || first_rank == 0) return;
        RankedSet set = results(database_, *id);
        const size_t size = set.size(), rank = first_rank - 1;
        if (rank >= size) return;
        // The group of the first row, and how many of its members come before that row.
        const bool ascending = order == Order::ascending;
        const Key key = set.at(ascending ? rank : size - 1 - rank);
        const size_t skipped = ascending ? rank - set.count_below(key) : rank - (size - set.count_below(key + 1));
        Rows rows = ascending ? database_.query(
                                    "SELECT player, value FROM records WHERE board = ?1 AND value >= ?2 "
                                    "ORDER BY value, id LIMIT ?3 OFFSET ?4",
                                    board.name, lowest_of(key), static_cast<std::int64_t>(count),
                                    static_cast<std::int64_t>(skipped))
                              : database_.query(
                                    "SELECT player, value FROM records WHERE board = ?1 AND value < ?2 "
                                    "ORDER BY value DESC, id LIMIT ?3 OFFSET ?4",
                                    board.name, lowest_of(key + 1), static_cast<std::int64_t>(count),
                                    static_cast<std::int64_t>(skipped));
        for (size_t next = first_rank; rows.next(); ++next) found.push_back({rows.integer(0), rows.real(1), next});
    });
    return found;
}

size_t Records::size(const Board& board) {
    const auto id = board_id(board);
    return id ? results(database_, *id).size() : 0;
}

std::optional<Standing> Records::add(const Board& board, Order order, Id player, double value,
                                     const std::function<void()>& first) {
    // The standing is read as of one moment, and the value kept only while the player's best is still the one read:
    // of the player's results sent at once, each then answers with the best that went before it, and one alone
    // finds none. One that finds the best changed meanwhile reads it again.
    constexpr int kMostReads = 100;
    for (int read = 1;; ++read) {
        auto before = standing(board, order, player);
        if (before && !is_better(value, before->value, order)) return before;
        const std::optional<double> seen = before ? std::optional(before->value) : std::nullopt;
        if (write(board, order, player, value, &seen, {}, first)) return before;
        // Not kept: the player may send it again.
        if (read == kMostReads) throw DatabaseUnavailable("the player's best kept changing meanwhile");
    }
}

void Records::submit(const Board& board, Order order, Id player, double value,
                     const std::function<void()>& along_with) {
    write(board, order, player, value, nullptr, along_with);
}

bool Records::write(const Board& board, Order order, Id player, double value, const std::optional<double>* seen,
                    const std::function<void()>& along_with, const std::function<void()>& first) {
    bool unchanged = true;
    database_.transaction([&] {
        // Locked until the end: another server's result of the same player waits for this one, and then weighs
        // itself against it. Two first results of one player cross on the board's unique key, and the later runs
        // again.
        const auto old_entry = stored_entry(board, player, /*locked=*/true);
        const std::optional<double> old_value = old_entry ? std::optional(old_entry->value) : std::nullopt;
        unchanged = seen == nullptr || *seen == old_value;
        if (!unchanged || (old_entry && !is_better(value, old_entry->value, order))) return;
        if (!old_entry && first) first();
        auto id = board_id(board);
        if (!id) {
            database_.run("INSERT INTO boards (name) VALUES (?1) ON CONFLICT DO NOTHING", board.name);
            id = board_id(board);
        }
        RankedSet set = results(database_, id.value());
        // A new id: an improvement ranks after an equal result that was there before it.
        if (old_entry && database_.dialect() == Dialect::postgresql) {
            database_.run(
                "UPDATE records SET value = ?3, id = nextval('records_id_seq') WHERE board = ?1 AND player = ?2",
                board.name, player, value);
        } else {
            if (old_entry) database_.run("DELETE FROM records WHERE board = ?1 AND player = ?2", board.name, player);
            database_.run("INSERT INTO records (board, player, value) VALUES (?1, ?2, ?3)", board.name, player, value);
        }
        if (along_with) along_with();
        // Last: the upper nodes of the tree are every result's on the board, and each is locked from its change to
        // the end of the transaction, which goes with it.
        const RankedSet::Change change{.set = &set,
                                       .from = old_entry ? std::optional(key_of(old_entry->value)) : std::nullopt,
                                       .to = key_of(value)};
        RankedSet::change_together(database_, std::span(&change, 1), /*last=*/true);
    });
    return unchanged;
}

void Records::clear(const Board& board) {
    database_.transaction([&] {
        if (const auto id = board_id(board)) {
            results(database_, *id).clear();
            database_.run("DELETE FROM boards WHERE id = ?1", *id);
        }
        database_.run("DELETE FROM records WHERE board = ?1", board.name);
    });
}

void Records::rebuild() {
    std::map<std::string, std::vector<Key>> boards;
    for (Rows rows = database_.query("SELECT board, value FROM records"); rows.next();) {
        boards[rows.text(0)].push_back(key_of(rows.real(1)));
    }
    database_.transaction([&] {
        database_.run("DELETE FROM ranked_nodes WHERE tree >= ?1", kFirstBoardTree);
        database_.run("DELETE FROM boards");
        for (const auto& [name, keys] : boards) {
            database_.run("INSERT INTO boards (name) VALUES (?1)", name);
            results(database_, board_id({name}).value()).build(keys);
        }
    });
}

std::optional<Id> Records::board_id(const Board& board) {
    return database_.integer("SELECT id FROM boards WHERE name = ?1", board.name);
}

std::optional<Records::Entry> Records::stored_entry(const Board& board, Id player, bool locked) {
    Rows rows =
        locked && database_.dialect() == Dialect::postgresql
            ? database_.query("SELECT value, id FROM records WHERE board = ?1 AND player = ?2 FOR UPDATE", board.name,
                              player)
            : database_.query("SELECT value, id FROM records WHERE board = ?1 AND player = ?2", board.name, player);
    if (!rows.next()) return std::nullopt;
    return Entry{rows.real(0), rows.integer(1)};
}

}  // namespace kestrane::backend
