/*
 * Loads the level's stored best once, from the career or the level records, and writes it back
 * whenever a better result or a like changes it.
 */
#include "ride/best_result.h"

#include "shell/state/game_state.h"

namespace kestrane::ride {

// The order of declaration counts: name_ depends on career_, record_ on both, and sav_best_ on
// record_.
BestResult::BestResult(const Folders& folders, const GameState& gWS, bool trick_level)
    : folders_(folders),
      career_(gWS.perexod == Perexod::playlevels),
      trick_level_(trick_level),
      name_(career_ ? gWS.level_title() : gWS.nLevel),
      record_(career_ ? LevelRecord{CareerBest::load(folders, name_).best} : LevelRecord::load(folders, name_)),
      sav_best_(record_.best) {}

void BestResult::saveBest(double result) {
    if (!beats_best(result, record_.best, trick_level_)) return;
    record_.best = result;
    write();
}

void BestResult::save_like(bool liked) {
    record_.liked = liked;
    write();
}

void BestResult::write() const {
    // A best of 0 means none, as when a like is saved before a first finish, and is not written as
    // a clock time.
    const BestFormat format = trick_level_ || record_.best == 0 ? BestFormat::plain : BestFormat::clock;
    if (career_) {
        CareerBest{record_.best}.save(folders_, name_, format);
    } else {
        record_.save(folders_, name_, format);
    }
}

}  // namespace kestrane::ride
