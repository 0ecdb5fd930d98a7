/*
 * Decodes the server's reply about the current race level, reckons awards, and brings a level's
 * text into the ride. The download checks the key, fetches the text, writes it to a temporary file
 * and only then changes the game state, so a failure on the way leaves the state pointing at the
 * former level.
 */
#include "community/time_attack/round.h"

#include "community/levels/published_level.h"
#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "shell/game.h"
#include "shell/race_clock.h"
#include "shell/ui/toast.h"

namespace kestrane::community {
namespace {

constexpr int kMostRacers = 100;
constexpr int kAwardPerPlace = 20;

// Reads two characters as a number from 0 to 59. An unreadable field fails the comparison as well
// and gives nullopt.
std::optional<int> clock_field(std::string_view clock, std::size_t at) {
    const auto value = whole_number(parse_number(clock.substr(at, 2)));
    return value >= 0 && value < 60 ? value : std::nullopt;
}

void hand_over(GameState& gWS, const LevelRow& level, const Path& file) {
    gWS.perexod = Perexod::multiplayer;
    gWS.user_nick = level.author;
    gWS.NomerLevel = 0;
    gWS.NameLev[0] = level.name;
    gWS.nLevel = level.key().value();
    gWS.pathLevel = file;
}

}  // namespace

std::optional<RaceLevel> decode_race_level(const std::string& reply) {
    const Json json = parse_reply(reply);
    const std::string clock = json[0].text().value_or("");
    const Result<LevelRow, RowFault> level = level_row_from(json[1]);
    if (clock.size() != std::string_view("hh:mm:ss").size() || !level) return std::nullopt;
    const auto minutes = clock_field(clock, 3), seconds = clock_field(clock, 6);
    if (!minutes || !seconds) return std::nullopt;
    // At 12:34:50 the minutes and seconds make 2090, which is 110 into a round of 180, so 70 are
    // left. Exactly on the boundary the result is 180, not 0. The hours play no part, as an hour
    // holds a whole number of rounds.
    return RaceLevel{RaceClock::kRoundSeconds - (*minutes * 60 + *seconds) % RaceClock::kRoundSeconds, *level};
}

int race_award(int place, int racers) {
    // Third of 10 racers gets (10 - 2) * 20 = 160. A place beyond the counted racers would go
    // negative and is held at 0.
    return std::max(0, race_award_racers(racers) - (std::max(place, 0) - 1)) * kAwardPerPlace;
}

int race_award_racers(std::optional<int> racers) {
    return std::clamp(racers.value_or(0), 0, kMostRacers);
}

void forget_round(GameState& gWS) {
    gWS.sh_tim = {};
    gWS.sh_dat = {};
    gWS.textRanking = gWS.textRankingAll = 0;
}

void log_failure(ServerError error) {
    console::print(error == ServerError::transport ? "Network error!" : "Network error! 404");
}

void download_race_level(Game& game, Lifetime owner, const LevelRow& level, const std::function<void()>& on_ready) {
    // `fetch_level_text` needs a key, so a level without one has to stop here.
    if (!level.key()) return game.toast.say("Level not found");
    fetch_level_text(game, std::move(owner), level, [&game, level, on_ready](const Answer<std::string>& text) {
        if (hand_over_race_level(game, level, text) && on_ready) on_ready();
    });
}

bool hand_over_race_level(Game& game, const LevelRow& level, const Answer<std::string>& text) {
    // This test must come first, because the next branch takes every other error and only logs it.
    if (!text && is_missing(text.error())) {
        game.toast.say("Level not found");
        return false;
    }
    if (!text) {
        log_failure(ServerError::transport);
        return false;
    }
    const Path file = game.folders.temporary / level.key().value();
    if (!write_file(file, *text)) {
        game.toast.say("save_failed");
        return false;
    }
    hand_over(game.gWS, level, file);
    return true;
}

}  // namespace kestrane::community
