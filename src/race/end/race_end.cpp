/*
 * Wires the parts around a finished ride together and decides where the player goes from the end
 * menu. ResultScreen stores menus_.endfinal when it opens that menu, and NEXT() reads it to pick
 * the next level, the credits or the world grid, after races and challenges have been dealt with.
 * The next level travels in the shared game state, which is filled in before leave_level.
 */
#include "race/end/race_end.h"

#include "platform/core/console.h"
#include "shell/career_hand_over.h"
#include "shell/game.h"
#include "shell/state/career_table.h"
#include "shell/store/documents.h"
#include "shell/store/medal_file.h"

namespace kestrane::race {

// Members are built in header order, and actions() runs while menus_ is being built. It calls
// own_.third() and own_.download() at once, so own_ must stay declared above menus_; like_ and
// subscribe_ come later and are touched only when their lambdas run.
RaceEnd::RaceEnd(ride::Ride& ride, std::function<std::string()> ghost)
    : ride_(ride),
      own_(ride),
      leaderboard_(ride),
      ranks_(ride, std::move(ghost)),
      menus_(ride, actions()),
      like_(ride, menus_),
      subscribe_(ride, menus_),
      result_(ride, menus_, ranks_) {}

MenuActions RaceEnd::actions() {
    return {.next = [this] { NEXT(); },
            .third = own_.third(),
            .leaderboard = [this] { leaderboard_.open(); },
            .replay =
                [this] {
                    const ride::Menu menu = ride_.menu();
                    if (menu == ride::Menu::finished || menu == ride::Menu::ended) ride_.start_replay();
                },
            .subscribe = [this] { subscribe_.add_favorites_bF(); },
            .like = [this] { like_.likebF(); },
            .download = own_.download()};
}

void RaceEnd::NEXT() {
    const RideKind kind = RideKind::of(ride_.game.gWS);
    if (kind.race()) return;
    if (kind.challenge) return next_challenge_level();
    switch (menus_.endfinal) {
        case EndFinal::more: return next_level();
        case EndFinal::credits: return ride_.leave_level("GameEnd");
        case EndFinal::last: return ride_.leave_level("selectlevelWorld", 0);
    }
}

void RaceEnd::next_challenge_level() {
    // Moved on first, so level_won sees the new number: after level 3 it finds 4.
    ++ride_.game.gWS.NomerLevel;
    if (!ride_.challenge.level_won) console::fault("A challenge is ridden without its run");
    const bool complete = ride_.challenge.level_won && ride_.challenge.level_won(ride_.game);
    ride_.leave_level(complete ? "ChallengeEnd" : "selectChallenge");
}

void RaceEnd::next_level() {
    Game& game = ride_.game;
    GameState& gWS = game.gWS;
    const int next = gWS.NomerLevel + 1;
    if (gWS.perexod == Perexod::playlevels) {
        raise_open_level(game.folders, gWS.NomerWorld, gWS.NomerLevel, gWS.kolvoLevel);
        const CareerWorld* world = career_world(gWS.NomerWorld);
        if (!world) return;
        hand_over_career_level(game, *world, next);
    } else {
        const auto name = gWS.NameLev.find(next);
        const std::optional<Path> file =
            name == gWS.NameLev.end() ? std::nullopt : document_in(game.folders, folder::kOwnLevels, name->second);
        // gWS is still untouched here, so a missing entry or file keeps the current level.
        if (!file) return;
        gWS.NomerLevel = next;
        gWS.nLevel = name->second;
        gWS.pathLevel = *file;
    }
    ride_.leave_level(ride::kGameScene);
}

}  // namespace kestrane::race
