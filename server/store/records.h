// Leaderboards: each player's best result on a level or in a race round, and the ranks that follow from them.
#pragma once

#include <map>
#include <vector>

#include "server/store/database.h"
#include "server/store/order.h"

namespace kestrane::backend {

/// Names one leaderboard.
struct Board {
    /// A career level, or another that lives on the player's device.
    static Board local_level(std::string_view name) { return {"local/" + std::string(name)}; }
    static Board published_level(std::string_view name) { return {"published/" + std::string(name)}; }
    static Board race(std::int64_t round) { return {"race/" + std::to_string(round)}; }

    std::string name;
};

struct Standing {
    Id player = 0;
    double value = 0;
    size_t rank = 0;  ///< from 1; of equal results the earlier ranks higher
};

/// Times rank in ascending order, trick scores in descending order.
class Records {
public:
    explicit Records(Database& database) : database_(database) {}

    std::optional<Standing> standing(const Board& board, Order order, Id player);
    /// Up to `count` standings, the first of which has the given rank.
    std::vector<Standing> standings(const Board& board, Order order, size_t first_rank, size_t count);
    size_t size(const Board& board, Order order);

    /// Keeps the value only when it beats the player's best. `along_with` then runs in the same transaction.
    void submit(const Board& board, Order order, Id player, double value, const std::function<void()>& along_with = {});
    void clear(const Board& board);

private:
    struct Entry {
        double value;
        Id id, player;
    };

    /// A board in memory, best first: SQL would have to count up to every rank that is asked for.
    struct Ranking {
        Order order;
        std::vector<Entry> entries;

        bool beats(const Entry& a, const Entry& b) const;
        std::vector<Entry>::iterator place_of(const Entry& entry);
    };

    Ranking& ranking(const Board& board, Order order);
    std::optional<Entry> stored_entry(const Board& board, Id player);

    Database& database_;
    std::map<std::pair<std::string, Order>, Ranking> rankings_;
    size_t cached_bytes_ = 0;  ///< an estimate that only grows, until the cache is emptied
};

}  // namespace kestrane::backend
