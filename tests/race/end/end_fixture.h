// A player who rides short levels to their finish and works the menus after it.
#pragma once

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "ride/ride.h"
#include "shell/career_hand_over.h"
#include "shell/state/career_table.h"
#include "tests/ride/tracks.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"

namespace kestrane::race {

/// The bicycle finishes it in 3.287 seconds at full throttle: silver and bronze, not gold.
inline Level short_level() {
    Level level = ride::flat_level();
    level.finish->x = 1200;
    level.thresholds = Thresholds{.gold = 3, .silver = 4, .bronze = 6};
    return level;
}

inline constexpr double kShortLevelTime = 3.287;

/// A level of the first world, or of `world`, from a file of the test's own.
inline void enter_career(test::Player& player, int number = 1, const Level& level = short_level(), int world = 1) {
    const Path file = player.folders().documents / "career level";
    write_file(file, format_level(level, LevelForm::career));
    hand_over_career_level(player->game(), *career_world(world), number);
    player->gWS().pathLevel = file;
    static_cast<RunMemory&>(player->gWS()) = {};
    player->scene(ride::kGameScene);
    player->frames(90);
}

/// Enters it as the player's own level "Hills", then as it would come from elsewhere.
inline void enter_as(test::Player& player, Perexod perexod) {
    GameState& gWS = player->gWS();
    const Path file = player.folders().documents / "userlevels" / "Hills";
    write_file(file, format_level(short_level()));
    gWS.perexod = perexod;
    // A published level is ridden from its downloaded text.
    gWS.pathLevel = perexod == Perexod::userlevels ? file : Path();
    gWS.lev_dat = perexod == Perexod::userlevels ? "" : format_level(short_level());
    gWS.NomerLevel = gWS.kolvoLevel = 1;
    gWS.NameLev[1] = "Hills";
    gWS.nLevel = perexod == Perexod::my ? "Hills=ann=_1" : "Hills";
    static_cast<RunMemory&>(gWS) = {};
    player->scene(ride::kGameScene);
    player->frames(90);
}

inline void ride_to_finish(test::Player& player) {
    player.run("keydown up\nwait 5000\nkeyup up\nframes 2");
}

inline ride::Ride& ride_of(test::Player& player) {
    return *ride::Ride::current(player->game());
}

/// Ann, signed in, against a scripted server, on levels by Bob.
class SignedIn : public testing::Test {
protected:
    SignedIn() {
        player.start();
        stub = &test::HttpStub::install(player->platform().network);
        player->gWS().login = true;
        player->gWS().nick = "ann";
        player->gWS().user_nick = "bob";
    }

    test::Player player;
    test::HttpStub* stub = nullptr;
};

}  // namespace kestrane::race
