/*
 * Settles a finished challenge as the scene is built: it works out the outcome from the run, the
 * lives left and the difficulty, pays the coins at once, and then rolls the result, after a win
 * together with the levels' authors. When the roll ends, the run is cleared and the difficulty
 * screen comes back. The run, lives and difficulty come through the shared gWS, which the ride's
 * screens also use.
 */
#include "career/challenge/challenge_result.h"

#include <fmt/format.h>

#include "career/closing_roll.h"
#include "career/progress/challenge_run.h"
#include "platform/files/files.h"
#include "shell/hud.h"
#include "shell/ui/look.h"

namespace kestrane::career {
namespace {

/// By difficulty: more levels have more authors to roll past.
constexpr double kRollDistances[] = {1100, 1600, 2100};
constexpr double kRollMs = 10'000;
constexpr double kFirstAuthorY = 635, kAuthorStep = 75;
constexpr int kLivesAfterwards = 5;

void add_coins(const Group& parent, Vec2 at, int coins, double scale = 1) {
    const Group group = parent->add_group(at);
    group->set_scale(scale);
    group->add_image("money.png", {}, Vec2{16, 18});
    add_text(group, "x", {24, 0}, 18);
    add_text(group, std::to_string(coins), {34, 0}, 23, kWhite, Align::left);
}

// The label ends at x 440 and the coins start at 460, so labels of any length keep the coins in
// one column.
void add_line(const Group& parent, double y, std::string_view label, int coins) {
    add_text(parent, label, {440, y}, 30, kWhite, Align::right);
    add_coins(parent, {460, y}, coins);
}

}  // namespace

ChallengeResult::ChallengeResult(Game& game) : Scene(game) {
    game.hud.hide();
    add_cover(view(), kBlack);

    // The stored file only tells whether there is a run; its levels are read from the text in
    // gWS.data_lev. Without the file an empty run is judged.
    const bool has_run = file_exists(ChallengeRun::path(game.folders, gWS.Challenge_dif));
    const ChallengeRun run = has_run ? ChallengeRun::from_json(gWS.data_lev) : ChallengeRun();
    const ChallengeOutcome outcome = challenge_outcome(run, gWS.life, gWS.Challenge_dif);
    game.hud.add_money(outcome.total_coins());
    gWS.NomerLevel = 0;

    // A loss passes an empty group as credits. The distance follows the difficulty, clamped to the
    // table: difficulty 2 takes index 1, which is 1600, and a value of 0 or 7 still lands on the
    // first or last entry.
    const ClosingRoll roll{.credits = outcome.won ? add_credits(run) : Group(),
                           .card = add_result(outcome),
                           .distance = kRollDistances[std::clamp(gWS.Challenge_dif, 1, 3) - 1],
                           .time_ms = kRollMs};
    roll.play(scope(), [this] { close_run(); });
}

Group ChallengeResult::add_result(const ChallengeOutcome& outcome) {
    const Texts& language = game_.language;
    const Difficulty& difficulty = challenge_difficulty(gWS.Challenge_dif);
    Group result = view()->add_group();

    add_text(result, language.get_text(outcome.won ? "You Win" : "You Lose"), {400, 100}, 60,
             outcome.won ? kGold : kRed);
    add_line(result, 170,
             fmt::format("{}{}/{}", language.get_text("levels: "), outcome.levels_passed, difficulty.levels),
             outcome.level_coins);
    if (outcome.won) {
        add_line(result, 230, fmt::format("life: {}/{}", gWS.life, difficulty.lives), outcome.life_coins);
        add_line(result, 290, fmt::format("{}: ", difficulty.name), outcome.bonus_coins);
    }
    // The total stands below the last line: at 350 after a win's lines at 170, 230 and 290, and at
    // 240 after a loss, which has only the first.
    add_coins(result, {350, outcome.won ? 350.0 : 240.0}, outcome.total_coins(), 2);
    return result;
}

Group ChallengeResult::add_credits(const ChallengeRun& run) {
    Group credits = view()->add_group();
    add_text(credits, game_.language.get_text("Challenge Complete"), {400, 220}, 50, kGold);
    add_text(credits, game_.language.get_text("levels design"), {400, 580}, 30, kGold);
    // The first author stands at 635 with the level's name at 667, the second at 710 and 742, and
    // so on, all moving with the one group.
    double y = kFirstAuthorY;
    for (const ChallengeLevel& level : run.levels) {
        add_text(credits, display_name(level.user), {400, y}, 30);
        add_text(credits, display_name(level.name), {400, y + 32}, 25, Color::grey(0.5));
        y += kAuthorStep;
    }
    return credits;
}

// Runs once the roll is over, since the outcome and the credits are built from the run that is
// cleared here.
void ChallengeResult::close_run() {
    gWS.life = kLivesAfterwards;
    ChallengeRun::clear(game_.folders, gWS.Challenge_dif);
    change_scene("selectChallenge");
}

}  // namespace kestrane::career
