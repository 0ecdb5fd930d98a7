// Whole-number keys in the database that are found by rank, and ranked, in logarithmic time: a tree of counts in
// one table, in which level 0 counts each key and a node of level i + 1 counts the 256 nodes of level i below it, or
// more on the two levels above the keys.
// Lists and leaderboards need both at any depth, where SQL would count its way there. Changes lock the rows that
// they change, which in PostgreSQL a writer holds to its end; the upper nodes are kept in stripes, so that writers
// of one set seldom wait for each other.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "server/store/database.h"
#include "server/store/order.h"

namespace kestrane::backend {

using Key = std::int64_t;

class RankedSet {
public:
    /// A key put in the place of another, or added when there is none.
    struct Change {
        const RankedSet* set = nullptr;
        std::optional<Key> from;
        Key to;
        /// Of a list window's set: the change is made only while the window still holds the level `member`, which
        /// its sweep mark tells as the change is made, so that a sweep that ends meanwhile is seen without a read
        /// of its own.
        std::optional<int> window;
        std::int64_t member = 0;
    };

    /// Keys are 0 to 2^bits - 1. A set of distinct keys holds each once. A node of levels 1 and 2 counts
    /// 2^foot_bits of the level below it: with 12, a change of a key by one in bit 24 changes the nodes of three
    /// levels, not four, and a rank reads up to 4,096 nodes of each of those levels in place of 256.
    RankedSet(Database& database, int tree, int bits, bool distinct = true, int foot_bits = 8);

    size_t size();
    size_t count_below(Key key);
    /// The key of the given rank, from 0 in ascending order. The rank must be below the size.
    Key at(size_t rank);
    bool contains(Key key);
    /// Of a distinct set: false, changing nothing, when the key is there already.
    bool add(Key key);
    /// False, changing nothing, when the set does not hold the key.
    bool remove(Key key);
    /// Puts one key in the place of another, which the set must hold, in one write of the rows that change.
    void move(Key from, Key to);
    /// Up to `count` keys, starting at `from` when it is there, in the given direction. Distinct sets only.
    std::vector<Key> keys_from(Key from, Order order, size_t count);
    void clear();

    /// Changes to several sets as one write, which must know that each `from` is there and, in a distinct set, that
    /// each added key is not. In PostgreSQL the counts change in one statement, which locks the rows in one order,
    /// all sets' lower levels first and the upper nodes, which every writer of a set shares, last; when the change
    /// is the `last` write of its transaction, the statement goes with the COMMIT, and they are held no longer.
    static void change_together(Database& database, std::span<const Change> changes, bool last = false);

    /// Fills an empty set at once, much quicker than adding one key at a time.
    void build(const std::vector<Key>& keys);

private:
    void add_count(Key key, int delta);
    /// Takes the key once out of a set that is not distinct, at level 0, the row going with its last count.
    void leave_shared(Key key) const;
    /// How many rows a node of the level has, one for each stripe, from its number times this.
    Key width_of(int level) const;
    /// The bits of the key below those of a node of the level, and those of a node of the level below it.
    int shift_of(int level) const;
    int fan_bits_of(int level) const;
    /// The stripe of the upper nodes to which one change adds.
    Key stripe() const;

    Database& database_;
    int tree_, bits_, foot_bits_, top_level_;
    bool distinct_;
    Key stripes_;
};

}  // namespace kestrane::backend
