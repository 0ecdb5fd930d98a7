#include "server/store/ranked_set.h"

#include <stdexcept>
#include <unordered_map>

namespace kestrane::backend {

size_t RankedSet::size() {
    return static_cast<size_t>(
        database_.integer("SELECT n FROM ranked_nodes WHERE tree = ?1 AND node = ?2", tree_, top()).value_or(0));
}

size_t RankedSet::count_below(Key key) {
    // The prefix up to key - 1 is the sum of the nodes reached by clearing its lowest bits one by one.
    return static_cast<size_t>(database_
                                   .integer(
                                       "WITH RECURSIVE path(node) AS ("
                                       " SELECT CAST(?2 AS BIGINT) - 1 WHERE CAST(?2 AS BIGINT) > 1"
                                       " UNION ALL SELECT node - (node & -node) FROM path WHERE node - (node & -node) > 0)"
                                       "SELECT coalesce(sum(n), 0) FROM ranked_nodes"
                                       " WHERE tree = ?1 AND node IN (SELECT node FROM path)",
                                       tree_, key)
                                   .value_or(0));
}

Key RankedSet::at(size_t rank) {
    // Down from the top: each step skips a node's keys while they all rank below the one that is sought.
    const auto key = database_.integer(
        "WITH RECURSIVE descent(step, node, rest) AS ("
        " SELECT CAST(?2 AS BIGINT), CAST(0 AS BIGINT), CAST(?3 AS BIGINT)"
        " UNION ALL SELECT d.step / 2,"
        "  CASE WHEN coalesce(t.n, 0) <= d.rest THEN d.node + d.step ELSE d.node END,"
        "  CASE WHEN coalesce(t.n, 0) <= d.rest THEN d.rest - coalesce(t.n, 0) ELSE d.rest END"
        " FROM descent d LEFT JOIN ranked_nodes t ON t.tree = ?1 AND t.node = d.node + d.step WHERE d.step > 0)"
        "SELECT node + 1 FROM descent WHERE step = 0",
        tree_, top() / 2, static_cast<std::int64_t>(rank));
    if (!key || *key > top()) throw std::logic_error("a rank beyond the end of a set");
    return *key;
}

bool RankedSet::contains(Key key) {
    return database_.integer("SELECT 1 FROM ranked_keys WHERE tree = ?1 AND key = ?2", tree_, key).has_value();
}

bool RankedSet::add(Key key) {
    if (key < 1 || key > top()) throw std::logic_error("a key out of a set's range");
    database_.transaction([&] {
        if (distinct_ && database_.run("INSERT INTO ranked_keys (tree, key) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
                                       tree_, key) == 0) {
            key = 0;
            return;
        }
        add_count(key, 1);
    });
    return key != 0;
}

bool RankedSet::remove(Key key) {
    bool removed = true;
    database_.transaction([&] {
        if (distinct_ && database_.run("DELETE FROM ranked_keys WHERE tree = ?1 AND key = ?2", tree_, key) == 0) {
            removed = false;
            return;
        }
        add_count(key, -1);
    });
    return removed;
}

std::vector<Key> RankedSet::keys_from(Key from, Order order, size_t count) {
    std::vector<Key> keys;
    Rows rows = order == Order::ascending
                    ? database_.query("SELECT key FROM ranked_keys WHERE tree = ?1 AND key >= ?2 ORDER BY key LIMIT ?3",
                                      tree_, from, static_cast<std::int64_t>(count))
                    : database_.query(
                          "SELECT key FROM ranked_keys WHERE tree = ?1 AND key <= ?2 ORDER BY key DESC LIMIT ?3",
                          tree_, from, static_cast<std::int64_t>(count));
    while (rows.next()) keys.push_back(rows.integer(0));
    return keys;
}

void RankedSet::clear() {
    database_.transaction([&] {
        database_.run("DELETE FROM ranked_nodes WHERE tree = ?1", tree_);
        database_.run("DELETE FROM ranked_keys WHERE tree = ?1", tree_);
    });
}

void RankedSet::build(const std::vector<Key>& keys) {
    std::unordered_map<Key, std::int64_t> nodes;
    nodes.reserve(keys.size() * 2);
    for (const Key key : keys) {
        for (Key node = key; node <= top(); node += node & -node) ++nodes[node];
    }
    database_.transaction([&] {
        for (const auto& [node, n] : nodes) {
            database_.run("INSERT INTO ranked_nodes (tree, node, n) VALUES (?1, ?2, ?3)", tree_, node, n);
        }
        if (!distinct_) return;
        for (const Key key : keys) database_.run("INSERT INTO ranked_keys (tree, key) VALUES (?1, ?2)", tree_, key);
    });
}

void RankedSet::add_count(Key key, int delta) {
    database_.run(
        "WITH RECURSIVE path(node) AS ("
        " SELECT CAST(?2 AS BIGINT)"
        " UNION ALL SELECT node + (node & -node) FROM path WHERE node + (node & -node) <= CAST(?3 AS BIGINT))"
        "INSERT INTO ranked_nodes (tree, node, n) SELECT CAST(?1 AS INTEGER), node, CAST(?4 AS BIGINT) FROM path "
        "WHERE true "
        "ON CONFLICT (tree, node) DO UPDATE SET n = ranked_nodes.n + excluded.n",
        tree_, key, top(), delta);
}

}  // namespace kestrane::backend
