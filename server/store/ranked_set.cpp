#include "server/store/ranked_set.h"

#include <fmt/ranges.h>

#include <map>
#include <random>
#include <stdexcept>
#include <tuple>

namespace kestrane::backend {
namespace {

/// Each node counts 2^8 of the level below: few levels, so that a change writes few rows, and few rows to add up
/// on each level for a rank. The nodes of the two levels above the keys count 2^foot_bits each.
constexpr int kFanBits = 8;
constexpr int kFootLevels = 2;

/// Every change to a set changes the few nodes at the top, which PostgreSQL would lock for each writer in turn to
/// the end of its transaction. There, each node from this level up is kept as rows in stripes, each writer adds to
/// one stripe chosen at random, and a node's count is the sum of its stripes: writers seldom meet. SQLite's
/// writers take turns anyway, and its nodes have one stripe each.
constexpr int kFirstStripedLevel = 2;
constexpr Key kPostgresqlStripes = 16;

Key stripes_of(const Database& database) {
    return database.dialect() == Dialect::postgresql ? kPostgresqlStripes : 1;
}

/// An array parameter of PostgreSQL, in its text form.
template <class Number>
std::string array_of(const std::vector<Number>& numbers) {
    return fmt::format("{{{}}}", fmt::join(numbers, ","));
}

}  // namespace

RankedSet::RankedSet(Database& database, int tree, int bits, bool distinct, int foot_bits)
    : database_(database),
      tree_(tree),
      bits_(bits),
      foot_bits_(foot_bits),
      top_level_(0),
      distinct_(distinct),
      stripes_(stripes_of(database)) {
    // The top level has at most 2^8 nodes.
    while (bits_ - shift_of(top_level_) > kFanBits) ++top_level_;
}

size_t RankedSet::size() {
    return static_cast<size_t>(
        database_
            .integer("SELECT coalesce(sum(n), 0) FROM ranked_nodes WHERE tree = ?1 AND level = ?2", tree_, top_level_)
            .value_or(0));
}

size_t RankedSet::count_below(Key key) {
    // On each level, the nodes before the key's own under the same parent; on the top level, all before it. Each
    // level is summed apart: PostgreSQL would join the path to every node of the tree.
    if (stripes_ == 1) {
        return static_cast<size_t>(
            database_
                .integer("WITH RECURSIVE up(level, node) AS ("
                         " SELECT 0, CAST(?2 AS BIGINT)"
                         " UNION ALL SELECT level + 1, node / CASE WHEN level < 2 THEN ?4 ELSE 256 END "
                         "FROM up WHERE level < ?3)"
                         "SELECT coalesce(sum(counted), 0) FROM (SELECT (SELECT sum(t.n) FROM ranked_nodes t "
                         "WHERE t.tree = ?1 AND t.level = path.level AND t.node < path.node "
                         "AND t.node >= CASE WHEN path.level = ?3 THEN 0 ELSE path.node / path.fan * path.fan END) "
                         "AS counted FROM (SELECT level, node, CASE WHEN level < 2 THEN ?4 ELSE 256 END AS fan "
                         "FROM up) AS path) AS per_level",
                         tree_, key, top_level_, Key{1} << foot_bits_)
                .value_or(0));
    }
    // The same, where a striped node's rows start at its number times the stripes. The tree and the key come
    // through a materialized CTE, which hides them from the planner: a plan for the values given, which looked
    // cheaper once the table's statistics were gathered, would otherwise be made for every call, at several times the
    // cost of the count.
    return static_cast<size_t>(
        database_
            .integer(
                "WITH RECURSIVE p AS MATERIALIZED (SELECT CAST(?1 AS INTEGER) AS tree, CAST(?2 AS BIGINT) AS key), "
                "up(level, node) AS ("
                " SELECT 0, key FROM p"
                " UNION ALL SELECT level + 1, node / CASE WHEN level < 2 THEN ?6 ELSE 256 END "
                "FROM up WHERE level < ?3),"
                "spread(level, node, width, fan) AS (SELECT level, node, "
                "CASE WHEN level >= ?4 THEN CAST(?5 AS BIGINT) ELSE 1 END, "
                "CASE WHEN level < 2 THEN ?6 ELSE 256 END FROM up)"
                "SELECT coalesce(sum(counted), 0) FROM (SELECT (SELECT sum(t.n) FROM ranked_nodes t "
                "WHERE t.tree = p.tree AND t.level = spread.level AND t.node < spread.node * spread.width "
                "AND t.node >= CASE WHEN spread.level = ?3 THEN 0 ELSE spread.node / spread.fan * spread.fan * "
                "spread.width END) AS counted FROM spread, p) AS per_level",
                tree_, key, top_level_, kFirstStripedLevel, stripes_, Key{1} << foot_bits_)
            .value_or(0));
}

Key RankedSet::at(size_t rank) {
    // Down from the top: on each level, past the nodes whose keys all rank below the one that is sought.
    auto rest = static_cast<std::int64_t>(rank);
    Key first = 0, last = (Key{1} << (bits_ - shift_of(top_level_))) - 1;
    for (int level = top_level_; level >= 0; --level) {
        const Key width = width_of(level);
        Rows rows = width == 1 ? database_.query(
                                     "SELECT node, n FROM ranked_nodes WHERE tree = ?1 AND level = ?2 AND node >= ?3 "
                                     "AND node <= ?4 ORDER BY node",
                                     tree_, level, first, last)
                               // Through a materialized CTE, as `count_below` takes its values: planned once.
                               : database_.query(
                                     "WITH p AS MATERIALIZED (SELECT CAST(?1 AS INTEGER) AS tree, CAST(?2 AS INTEGER) "
                                     "AS level, CAST(?3 AS BIGINT) AS first, CAST(?4 AS BIGINT) AS last, "
                                     "CAST(?5 AS BIGINT) AS width) "
                                     "SELECT t.node / p.width, sum(t.n) FROM p, ranked_nodes t WHERE t.tree = p.tree "
                                     "AND t.level = p.level AND t.node >= p.first AND t.node <= p.last "
                                     "GROUP BY t.node / p.width ORDER BY 1",
                                     tree_, level, first * width, last * width + width - 1, width);
        bool found = false;
        while (!found && rows.next()) {
            const std::int64_t n = rows.integer(1);
            if (rest < n) {
                found = true;
                first = rows.integer(0) << fan_bits_of(level);
                last = first + (Key{1} << fan_bits_of(level)) - 1;
                if (level == 0) return rows.integer(0);
            } else {
                rest -= n;
            }
        }
        if (!found) break;
    }
    throw std::logic_error("a rank beyond the end of a set");
}

bool RankedSet::contains(Key key) {
    return database_.integer("SELECT n FROM ranked_nodes WHERE tree = ?1 AND level = 0 AND node = ?2", tree_, key)
               .value_or(0) > 0;
}

bool RankedSet::add(Key key) {
    if (key < 0 || key >= Key{1} << bits_) throw std::logic_error("a key out of a set's range");
    bool added = true;
    database_.transaction([&] {
        if (distinct_ && contains(key)) {
            added = false;
            return;
        }
        add_count(key, 1);
    });
    return added;
}

bool RankedSet::remove(Key key) {
    bool removed = true;
    database_.transaction([&] {
        if (!contains(key)) {
            removed = false;
            return;
        }
        add_count(key, -1);
        // A key counted no more is no member: it would be listed and walked past.
        database_.run("DELETE FROM ranked_nodes WHERE tree = ?1 AND level = 0 AND node = ?2 AND n = 0", tree_, key);
    });
    return removed;
}

void RankedSet::move(Key from, Key to) {
    // Where the two paths up the tree meet, the counts stay as they are. The rows are changed, and so locked, in the
    // order of every change to a set, up from level 0 and by node within a level, so that two writes that share
    // nodes never wait for each other both.
    database_.transaction([&] {
        database_.run(
            "WITH RECURSIVE up(level, node, delta) AS ("
            " SELECT 0, CAST(?2 AS BIGINT), -1 UNION ALL SELECT 0, CAST(?3 AS BIGINT), 1"
            " UNION ALL SELECT level + 1, node / CASE WHEN level < 2 THEN ?8 ELSE 256 END, delta FROM up "
            "WHERE level < ?4)"
            "INSERT INTO ranked_nodes (tree, level, node, n) "
            "SELECT CAST(?1 AS INTEGER), level, CASE WHEN level >= ?5 THEN node * ?6 + ?7 ELSE node END, sum(delta) "
            "FROM up GROUP BY level, node HAVING sum(delta) != 0 "
            "ORDER BY level, node ON CONFLICT (tree, level, node) DO UPDATE SET n = ranked_nodes.n + excluded.n",
            tree_, from, to, top_level_, kFirstStripedLevel, stripes_, stripe(), Key{1} << foot_bits_);
        database_.run("DELETE FROM ranked_nodes WHERE tree = ?1 AND level = 0 AND node = ?2 AND n = 0", tree_, from);
    });
}

std::vector<Key> RankedSet::keys_from(Key from, Order order, size_t count) {
    std::vector<Key> keys;
    Rows rows = order == Order::ascending
                    ? database_.query(
                          "SELECT node FROM ranked_nodes WHERE tree = ?1 AND level = 0 AND node >= ?2 "
                          "ORDER BY node LIMIT ?3",
                          tree_, from, static_cast<std::int64_t>(count))
                    : database_.query(
                          "SELECT node FROM ranked_nodes WHERE tree = ?1 AND level = 0 AND node <= ?2 "
                          "ORDER BY node DESC LIMIT ?3",
                          tree_, from, static_cast<std::int64_t>(count));
    while (rows.next()) keys.push_back(rows.integer(0));
    return keys;
}

void RankedSet::change_together(Database& database, std::span<const Change> changes, bool last) {
    if (database.dialect() == Dialect::sqlite) {  // its writers take turns: no order to keep
        for (const Change& change : changes) {
            RankedSet set = *change.set;
            if (change.from == change.to) continue;
            if (change.window && !database.integer("SELECT 1 FROM list_windows WHERE span = ?1 AND swept < ?2",
                                                   *change.window, change.member)) {
                continue;
            }
            change.from ? set.move(*change.from, change.to) : void(set.add(change.to));
        }
        return;
    }
    // Counts by level, set and node, the order in which the rows are locked; where two paths up a tree meet, they
    // cancel. A key that moves in a distinct set is its level 0 row, which takes the new key: one row written where
    // a removal and an insertion would write two. Each row carries the window that must hold its level, or -1.
    struct Guard {
        int window = -1;
        std::int64_t member = 0;
    };
    std::map<std::tuple<int, int, Key>, std::int64_t> counts;
    std::map<int, Guard> guards;  // by tree
    std::vector<int> moved_trees, moved_windows;
    std::vector<Key> moved_from, moved_to, moved_members;
    const Key stripe = changes.empty() ? 0 : changes.front().set->stripe();
    for (const Change& change : changes) {
        const RankedSet& set = *change.set;
        if (change.from == change.to) continue;
        const Guard guard{change.window.value_or(-1), change.member};
        guards[set.tree_] = guard;
        const auto count = [&](int level, Key key, std::int64_t delta) {
            const Key node = key >> set.shift_of(level), width = set.width_of(level);
            counts[{level, set.tree_, width == 1 ? node : node * width + stripe}] += delta;
        };
        for (int level = 0; level <= set.top_level_; ++level) {
            if (change.from && level == 0 && set.distinct_) {
                moved_trees.push_back(set.tree_);
                moved_from.push_back(*change.from);
                moved_to.push_back(change.to);
                moved_windows.push_back(guard.window);
                moved_members.push_back(guard.member);
                continue;
            }
            if (change.from && level == 0) {
                set.leave_shared(*change.from);
            } else if (change.from) {
                count(level, *change.from, -1);
            }
            count(level, change.to, 1);
        }
    }
    std::vector<int> trees, levels, windows;
    std::vector<Key> nodes, members;
    std::vector<std::int64_t> deltas;
    for (const auto& [place, delta] : counts) {
        if (delta == 0) continue;
        levels.push_back(std::get<0>(place));
        trees.push_back(std::get<1>(place));
        nodes.push_back(std::get<2>(place));
        deltas.push_back(delta);
        const Guard& guard = guards[std::get<1>(place)];
        windows.push_back(guard.window);
        members.push_back(guard.member);
    }
    if (levels.empty() && moved_trees.empty()) return;
    if (last) database.commit_with_next();
    // The arrays come through a materialized CTE, which hides their lengths from the planner: each call then has
    // the same estimates, and PostgreSQL keeps to the one plan that it has prepared instead of planning every call
    // anew, which costs more than the change itself.
    database.run(
        "WITH a AS MATERIALIZED (SELECT CAST(?1 AS INTEGER[]) AS moved_trees, CAST(?2 AS BIGINT[]) AS moved_from, "
        "CAST(?3 AS INTEGER[]) AS trees, CAST(?4 AS INTEGER[]) AS levels, CAST(?5 AS BIGINT[]) AS nodes, "
        "CAST(?6 AS BIGINT[]) AS deltas, CAST(?7 AS INTEGER[]) AS moved_spans, CAST(?8 AS BIGINT[]) AS moved_members, "
        "CAST(?9 AS INTEGER[]) AS spans, CAST(?10 AS BIGINT[]) AS members, CAST(?11 AS BIGINT[]) AS moved_to), "
        "held AS MATERIALIZED (SELECT w.span, m.member FROM list_windows w JOIN (SELECT DISTINCT span, member "
        "FROM a, unnest(a.moved_spans || a.spans, a.moved_members || a.members) AS u(span, member) WHERE span >= 0) "
        "AS m ON w.span = m.span AND w.swept < m.member), "
        "moved AS (UPDATE ranked_nodes SET node = m.to_node FROM a, unnest(a.moved_trees, a.moved_from, a.moved_to, "
        "a.moved_spans, a.moved_members) AS m(tree, node, to_node, span, member) "
        "WHERE ranked_nodes.tree = m.tree AND ranked_nodes.level = 0 AND ranked_nodes.node = m.node AND (m.span < 0 "
        "OR (m.span, m.member) IN (SELECT span, member FROM held))) "
        "INSERT INTO ranked_nodes (tree, level, node, n) SELECT tree, level, node, n FROM a, unnest(a.trees, "
        "a.levels, a.nodes, a.deltas, a.spans, a.members) AS c(tree, level, node, n, span, member) "
        "WHERE c.span < 0 OR (c.span, c.member) IN (SELECT span, member FROM held) "
        "ORDER BY level, tree, node ON CONFLICT (tree, level, node) DO UPDATE SET n = ranked_nodes.n + excluded.n",
        array_of(moved_trees), array_of(moved_from), array_of(trees), array_of(levels), array_of(nodes),
        array_of(deltas), array_of(moved_windows), array_of(moved_members), array_of(windows), array_of(members),
        array_of(moved_to));
}

void RankedSet::leave_shared(Key key) const {
    // Counted down first, which locks the row: a key counted no more is no member, and goes.
    if (database_.integer("UPDATE ranked_nodes SET n = n - 1 WHERE tree = ?1 AND level = 0 AND node = ?2 RETURNING n",
                          tree_, key) == 0) {
        database_.run("DELETE FROM ranked_nodes WHERE tree = ?1 AND level = 0 AND node = ?2", tree_, key);
    }
}

void RankedSet::clear() {
    database_.run("DELETE FROM ranked_nodes WHERE tree = ?1", tree_);
}

void RankedSet::build(const std::vector<Key>& keys) {
    std::vector<std::map<Key, std::int64_t>> levels(static_cast<size_t>(top_level_) + 1);
    for (const Key key : keys) {
        for (int level = 0; level <= top_level_; ++level) ++levels[static_cast<size_t>(level)][key >> shift_of(level)];
    }
    database_.transaction([&] {
        for (int level = 0; level <= top_level_; ++level) {
            for (const auto& [node, n] : levels[static_cast<size_t>(level)]) {
                database_.run("INSERT INTO ranked_nodes (tree, level, node, n) VALUES (?1, ?2, ?3, ?4)", tree_, level,
                              node * width_of(level), n);
            }
        }
    });
}

Key RankedSet::width_of(int level) const {
    return level >= kFirstStripedLevel ? stripes_ : 1;
}

int RankedSet::fan_bits_of(int level) const {
    return level >= 1 && level <= kFootLevels ? foot_bits_ : kFanBits;
}

int RankedSet::shift_of(int level) const {
    int shift = 0;
    for (int below = 1; below <= level; ++below) shift += fan_bits_of(below);
    return shift;
}

Key RankedSet::stripe() const {
    thread_local std::minstd_rand random{std::random_device{}()};
    return static_cast<Key>(random() % static_cast<std::uint64_t>(stripes_));
}

void RankedSet::add_count(Key key, int delta) {
    // In the order of `move`, up from level 0; the top node, which every change shares, is held the shortest.
    database_.run(
        "WITH RECURSIVE up(level, node) AS ("
        " SELECT 0, CAST(?2 AS BIGINT)"
        " UNION ALL SELECT level + 1, node / CASE WHEN level < 2 THEN ?8 ELSE 256 END FROM up "
        "WHERE level < ?3)"
        "INSERT INTO ranked_nodes (tree, level, node, n) SELECT CAST(?1 AS INTEGER), level, "
        "CASE WHEN level >= ?5 THEN node * ?6 + ?7 ELSE node END, CAST(?4 AS BIGINT) FROM up WHERE true "
        "ORDER BY level ON CONFLICT (tree, level, node) DO UPDATE SET n = ranked_nodes.n + excluded.n",
        tree_, key, top_level_, delta, kFirstStripedLevel, stripes_, stripe(), Key{1} << foot_bits_);
}

}  // namespace kestrane::backend
