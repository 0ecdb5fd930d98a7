// What a level says about how it is ridden, and the rules by which the editor's buttons step through it.
#pragma once

#include "level_file/level.h"

namespace kestrane::editor {

struct LevelSettings {
    LevelMode game_mode = LevelMode::race;
    int bomb_time = kShortestCountdown;  ///< Seconds; the time limit of a trick level.
    int sel_veh_n = 1;                   ///< The vehicle; 0, the player's own, comes only from old files.
    Color background = kWhite;

    friend bool operator==(const LevelSettings&, const LevelSettings&) = default;

    void next_mode();
    void next_vehicle();
    /// Stops at either end of the range.
    void add_time(int seconds);
    /// Sled, segway and hoverboard do no tricks: on a trick level they give way to the next vehicle.
    void keep_vehicle_allowed();
};

}  // namespace kestrane::editor
