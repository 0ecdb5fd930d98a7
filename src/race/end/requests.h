// The game server's requests about results, ranks, likes and the player's published levels; the lists of the best
// results are in race/table/score_requests.h.
#pragma once

#include <string>
#include <string_view>

#include "race/table/score_requests.h"
#include "shell/server/request.h"

namespace kestrane::race {

// Each answers with the player's previous rank: a number, 0 for a first completion, or "new".
Request time_upload(const Board& board, std::string_view nick, double seconds);
Request trick_upload(const Board& board, std::string_view nick, double score);
/// `ghost` is the Base64 ghost record.
Request race_upload(std::string_view nick, double seconds, std::string ghost);

/// Up to five rows around the player: [nick, value, rank, total, flag].
Request rank_table(const Board& board, std::string_view nick, Order order);
Request race_rank_table(std::string_view nick, Order order);
/// The race's size, as a bare number, and the player's own row in it.
Request race_size();
Request race_own_row(std::string_view nick);

/// Adds to a player's experience: to the player's own, or 20 to a level's author for a like.
Request experience_gain(std::string_view nick, int points);
Request like_level(std::string_view title);

/// The two requests that take one of the player's published levels off the server.
Request remove_published_level(std::string_view name, std::string_view nick, std::string_view key,
                               std::string_view password);
Request remove_published_name(std::string_view name, std::string_view password);

}  // namespace kestrane::race
