// Leaderboards: each player's best result on a level or in a race round, and the ranks that follow from them.
#pragma once

#include <functional>
#include <vector>

#include "server/store/database.h"
#include "server/store/order.h"

namespace kestrane::backend {

/// Names one leaderboard.
struct Board {
    static Board career_level(std::string_view title) { return {"local/" + std::string(title)}; }
    static Board published_level(std::string_view name) { return {"published/" + std::string(name)}; }
    static Board race(std::int64_t round) { return {"race/" + std::to_string(round)}; }

    std::string name;
};

struct Standing {
    Id player = 0;
    double value = 0;
    size_t rank = 0;  ///< from 1; of equal results the earlier ranks higher
};

/// Times rank in ascending order, trick scores in descending order. Each board keeps a ranked set of its results,
/// grouped by their leading bits, so that a rank or a row at any depth costs a logarithm and the few results that
/// share a group.
class Records {
public:
    explicit Records(Database& database) : database_(database) {}

    std::optional<Standing> standing(const Board& board, Order order, Id player);
    /// Up to `count` standings, the first of which has the given rank.
    std::vector<Standing> standings(const Board& board, Order order, size_t first_rank, size_t count);
    size_t size(const Board& board);

    /// The player's standing before the value, which is then kept when it beats the player's best. A value no
    /// better than the best just read is left without a write: the best only ever improves. Of one player's values
    /// sent at once, each is weighed against the best that went before it. `first` runs in the write's transaction
    /// when the value is the player's first on the board, before its row is added, and may refuse it by throwing.
    std::optional<Standing> add(const Board& board, Order order, Id player, double value,
                                const std::function<void()>& first = {});
    /// Keeps the value only when it beats the player's best. `along_with` then runs in the same transaction, of
    /// which this is the last write.
    void submit(const Board& board, Order order, Id player, double value, const std::function<void()>& along_with = {});
    void clear(const Board& board);
    /// Fills the boards' sets from the results.
    void rebuild();

private:
    struct Entry {
        double value;
        Id id;
    };

    /// `submit`, but when `seen` is given, only while the player's best is still the value that it holds (none for
    /// no result): false, writing nothing, when another changed it meanwhile.
    bool write(const Board& board, Order order, Id player, double value, const std::optional<double>* seen,
               const std::function<void()>& along_with, const std::function<void()>& first = {});
    std::optional<Id> board_id(const Board& board);
    /// Locked, in PostgreSQL, until the end of the transaction.
    std::optional<Entry> stored_entry(const Board& board, Id player, bool locked = false);

    Database& database_;
};

}  // namespace kestrane::backend
