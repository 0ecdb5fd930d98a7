/*
 * Steps through the modes and vehicles and bounds the countdown, with each step ending in a check
 * that trick mode has a vehicle allowed in it.
 */
#include "editor/document/level_settings.h"

#include <algorithm>

namespace kestrane::editor {
namespace {

constexpr int kSled = 4;
constexpr int kSegway = 6;
constexpr int kHoverboard = 8;

}  // namespace

void LevelSettings::next_mode() {
    switch (game_mode) {
        case LevelMode::race: game_mode = LevelMode::trick; break;
        case LevelMode::trick: game_mode = LevelMode::no_vehicle; break;
        case LevelMode::no_vehicle: game_mode = LevelMode::race; break;
    }
    keep_vehicle_allowed();
}

void LevelSettings::next_vehicle() {
    // Vehicles count from 1, so the last one wraps round to 1.
    sel_veh_n = sel_veh_n % kLastVehicle + 1;
    keep_vehicle_allowed();
}

void LevelSettings::add_time(int seconds) {
    bomb_time = std::clamp(bomb_time + seconds, kShortestCountdown, kLongestCountdown);
}

void LevelSettings::keep_vehicle_allowed() {
    const bool does_no_tricks = sel_veh_n == kSled || sel_veh_n == kSegway || sel_veh_n == kHoverboard;
    // One step is enough, since no two barred numbers are neighbours: 4 becomes 5, 6 becomes 7 and
    // 8 becomes 9.
    if (game_mode == LevelMode::trick && does_no_tricks) ++sel_veh_n;
}

}  // namespace kestrane::editor
