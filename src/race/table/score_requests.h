// The game server's lists of the best results: of a level's record table, and of the time-attack race.
#pragma once

#include <string>
#include <string_view>

#include "shell/server/request.h"

namespace kestrane::race {

/// Which end of a table is the best.
enum class Order { ascending, descending };

/// The record tables: that of the career and of local levels, that of published levels, that of the race.
inline constexpr std::string_view kLocalTable = "game_rec";
inline constexpr std::string_view kPublishedTable = "game_rec_online";
inline constexpr std::string_view kRaceTable = "game_levels";
/// The race's title in its table.
inline constexpr std::string_view kRaceTitle = "onlinebest=";

struct Board {
    std::string title;  ///< The level's query name.
    std::string_view table;
};

/// The race's round, as its table knows it.
Board race_board();

/// The fifteen best: [nick, value, flag]. The race's ghosts come from the first three of `race_board()`'s.
Request best_results(const Board& board, Order order);
/// The race's table by its own script, as the leaderboard and the end of a round show it.
Request race_best_results(Order order);

std::string_view order_text(Order order);

}  // namespace kestrane::race
