// Seeded random taps, drags and keys, as a player who does not know the game yet makes them.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

#include "tests/support/player/player.h"

namespace kestrane::test {

/// The screens that a player reaches from the main menu.
inline constexpr std::string_view kLiveScenes[] = {
    "menu",    "selectlevelWorld", "selectlevelEdit", "selectobjectEdit", "editor",          "customize",      "Store",
    "setting", "setup_control",    "selectAccount",   "selectCommunity",  "selectlevelInet", "selectlevelUser"};

class RandomGestures {
public:
    struct Mix {
        /// Also keys held for up to two seconds, as a rider holds the throttle or a lean.
        bool holds = false;
        /// Anywhere in the window, which shows more than 800 by 480 points when its shape differs.
        bool whole_window = false;
    };

    RandomGestures(Player& player, std::uint32_t seed, Mix mix);

    /// One gesture, and then a few frames.
    void play_one();
    /// From `low` to `high`, both included.
    int pick(int low, int high);

private:
    Vec2 point();

    Player& player_;
    Mix mix_;
    std::mt19937 random_;
};

}  // namespace kestrane::test
