// The stored best of the level being ridden: a career best, or a level record with its like.
#pragma once

#include <string>

#include "platform/files/folders.h"
#include "shell/store/level_record.h"

namespace kestrane {
struct GameState;
}

namespace kestrane::ride {

class BestResult {
public:
    BestResult(const Folders& folders, const GameState& gWS, bool trick_level);

    /// Seconds or trick points; 0 for none.
    double levelBest() const { return record_.best; }
    /// What it was when the ride was entered.
    double sav_best() const { return sav_best_; }
    bool PostLike() const { return record_.liked; }

    /// Keeps a finished run's result if it is the first, or strictly better.
    void saveBest(double result);
    void save_like(bool liked = true);

private:
    void write() const;

    const Folders& folders_;
    bool career_, trick_level_;
    std::string name_;
    LevelRecord record_;
    double sav_best_;
};

}  // namespace kestrane::ride
