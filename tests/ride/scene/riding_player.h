// A player who rides levels of their own.
#pragma once

#include "drive/riding.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "ride/ride.h"
#include "shell/store/documents.h"
#include "tests/ride/tracks.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"

namespace kestrane::ride {

class RidingPlayer : public test::Player {
public:
    explicit RidingPlayer(std::string device = "desktop") : Player({.device = std::move(device)}) {
        start();
        server = &test::HttpStub::install((*this)->platform().network);
    }

    /// Enters it as "Hills", and waits until every key and gesture is heeded.
    void enter(const Level& level) {
        write_file(folders().documents / folder::kOwnLevels / "Hills", format_level(level));
        ride_own_level(**this, "Hills");
        (*this)->frames(90);
    }

    void hold(std::string_view key, int frames) {
        (*this)->key_down(key);
        (*this)->frames(frames);
        (*this)->key_up(key);
        (*this)->frames(1);
    }

    Ride& ride() { return *Ride::current((*this)->game()); }
    const RunState& state() { return ride().state(); }
    Vec2 position() { return ride().simulation.rig().chassis.frameBox.position(); }
    std::string file(std::string_view name) const { return read_file(folders().documents / name).value_or(""); }

    test::HttpStub* server = nullptr;
};

/// A saw at the height of the rider's head, which two and a half seconds of throttle reach.
inline Level deadly_level() {
    Level level = flat_level();
    level.saws = {{{400, -25}}};
    return level;
}

}  // namespace kestrane::ride
