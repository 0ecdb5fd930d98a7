// The rules of a time-attack round, and the hand-over of its level to the ride.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/server/server.h"

namespace kestrane {
class Game;
struct GameState;
}  // namespace kestrane

namespace kestrane::community {

/// How often the race's requests are sent again after a transport error.
inline constexpr int kRaceResends = 3;

/// ["hh:mm:ss", level row]
struct RaceLevel {
    /// 1 to 180: a round starts whenever the server's minutes are a multiple of 3.
    int seconds_left = 0;
    LevelRow level;
};

std::optional<RaceLevel> decode_race_level(const std::string& reply);

/// Experience points, and as many coins. Only the first 100 racers count.
int race_award(int place, int racers);
/// The count of racers that the award goes by: none while it is unknown, and 100 at most.
int race_award_racers(std::optional<int> racers);

/// Has the next ride fetch the ghosts and the ranking anew.
void forget_round(GameState& gWS);

/// Says on the console why a request of the race brought nothing.
void log_failure(ServerError error);

/// Stores the level in the temporary folder and points the game state at it. A missing level gives a toast.
void download_race_level(Game& game, Lifetime owner, const LevelRow& level, const std::function<void()>& on_ready = {});
/// What `download_race_level` does with the level's text once it has come; whether the level was handed over.
bool hand_over_race_level(Game& game, const LevelRow& level, const Answer<std::string>& text);

}  // namespace kestrane::community
