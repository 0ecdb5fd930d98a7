#include "career/progress/challenge_run.h"

#include <fmt/format.h>

#include "career/progress/challenge_rules.h"
#include "level_file/level_key.h"
#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "shell/state/counts.h"
#include "shell/store/names.h"

namespace kestrane::career {
namespace {

/// The array begins with the track position, which is the current level's number plus 1, and the lives.
constexpr std::size_t kFirstLevelIndex = 2;

/// Likes that no level has read as none.
int likes_in(const Json& cell) {
    const int likes = whole_number(cell.as_number()).value_or(0);
    return likes >= 0 && likes <= kMostLikes ? likes : 0;
}

std::optional<ChallengeLevel> level_from(const Json& json) {
    const ChallengeLevel level{json["name"].as_text().value_or(""), json["name_f"].text().value_or(""),
                               json["user"].as_text().value_or(""), likes_in(json["like"])};
    if (!is_plain_name(level.name) || !is_safe_server_name(level.name_f)) return {};
    return level;
}

}  // namespace

bool ChallengeRun::on_last_level(int difficulty) const {
    return level_number() == challenge_difficulty(difficulty).levels;
}

ChallengeRun ChallengeRun::from_json(const Json& json) {
    ChallengeRun run;
    for (std::size_t i = kFirstLevelIndex; i < json.items().size(); ++i) {
        const auto level = level_from(json[i]);
        if (!level) return {};
        run.levels.push_back(*level);
    }
    const auto position = whole_number(json[0].number());
    const auto lives = whole_number(json[1].number());
    if (!run.exists() || position != run.level_number() + 1 || !lives || *lives < 0) return {};
    run.lives = *lives;
    return run;
}

Json ChallengeRun::to_json() const {
    if (!exists()) return Json::Array{};
    Json::Array items{level_number() + 1, lives};
    for (const ChallengeLevel& level : levels) {
        items.emplace_back(
            Json::Object{{"name", level.name}, {"name_f", level.name_f}, {"user", level.user}, {"like", level.like}});
    }
    return items;
}

Path ChallengeRun::path(const Folders& folders, int difficulty) {
    return folders.documents / fmt::format("l{}.json", difficulty);
}

Path ChallengeRun::folder(const Folders& folders, int difficulty) {
    return folders.documents / fmt::format("challenge{}", difficulty);
}

ChallengeRun ChallengeRun::load(const Folders& folders, int difficulty) {
    const ChallengeRun run =
        from_json(Json::parse(read_file(path(folders, difficulty), kLargestStateFile).value_or("")));
    // A run without lives was lost just before the program ended; one with more than it starts with, which no run
    // gains, is damaged, and would pay for lives never had.
    const Difficulty& rules = challenge_difficulty(difficulty);
    const bool playable = run.lives > 0 && run.lives <= rules.lives && run.level_number() <= rules.levels;
    return playable ? run : ChallengeRun();
}

bool ChallengeRun::save(const Folders& folders, int difficulty) const {
    return write_file(path(folders, difficulty), to_json().dump());
}

}  // namespace kestrane::career
