/*
 * Checks how a best becomes a medal, how a challenge run passes through its file, and what a
 * finished run pays. The run tests share one builder for their runs. The two that touch files work
 * in temporary folders: one compares the exact text written, the other feeds in texts that must
 * load as no run.
 */
#include <gtest/gtest.h>

#include "career/progress/challenge_rules.h"
#include "career/progress/challenge_run.h"
#include "career/progress/medal.h"
#include "platform/files/files.h"
#include "tests/support/temp_folders.h"

namespace kestrane::career {
namespace {

// The stored position is one more than the number of levels given here: run_at(1, 20) is written
// as [2,20,...] with a single level behind it.
ChallengeRun run_at(int level, int lives) {
    return {lives, std::vector<ChallengeLevel>(level, {"big_jump", "big_jump=ann=_2", "ann", 7})};
}

TEST(Medal, ThresholdsCountAndTheirSizeTellsScoresFromTimes) {
    const Thresholds times{10, 15, 20}, scores{3000, 2000, 1000}, small_scores{1500, 1000, 500};
    // A time still earns the medal at exactly its threshold: 10 is gold, 10.001 silver. A score
    // earns it from the threshold upwards. In the last row thresholds of 1500 and below are taken
    // for times, so 1600 is slower than the 500 for bronze instead of better than gold.
    const std::tuple<double, Thresholds, Medal> cases[] = {
        {0, times, Medal::none},          {10, times, Medal::gold},      {10.001, times, Medal::silver},
        {20, times, Medal::bronze},       {20.001, times, Medal::none},  {3000, scores, Medal::gold},
        {2999, scores, Medal::silver},    {1000, scores, Medal::bronze}, {999, scores, Medal::none},
        {1600, small_scores, Medal::none}};
    for (const auto& [best, thresholds, medal] : cases) EXPECT_EQ(medal_for(best, thresholds), medal) << best;
}

TEST(ChallengeRun, IsStoredAsPositionLivesAndLevels) {
    const test::TempFolders folders;
    run_at(1, 20).save(folders, 3);
    EXPECT_EQ(read_file(folders.documents / "l3.json"),
              R"([2,20,{"name":"big_jump","name_f":"big_jump=ann=_2","user":"ann","like":7}])");
    EXPECT_EQ(ChallengeRun::load(folders, 3), run_at(1, 20));

    // Likes that no level has read as none, and the run stays.
    write_file(folders.documents / "l3.json", R"([2,20,{"name":"big_jump","name_f":"big_jump=ann=_2","like":-7}])");
    EXPECT_EQ(ChallengeRun::load(folders, 3).levels.at(0).like, 0);

    ChallengeRun::clear(folders, 3);
    // Clearing leaves an empty array in the file.
    EXPECT_EQ(read_file(folders.documents / "l3.json"), "[]");
    EXPECT_EQ(ChallengeRun::from_json(run_at(3, 0).to_json()), run_at(3, 0));
}

TEST(ChallengeRun, ADamagedUnsafeOrSpentFileIsNoRun) {
    const test::TempFolders folders;
    // In order: cut-off text, a path in either name, a position that does not fit the single
    // level, no lives, too many lives (number 1 refuses 11, while number 3 loads with 20), and one
    // level too many.
    const std::string texts[] = {R"([2,5,{"name":"a","name_f":"a=b=")",
                                 R"([2,5,{"name":"../a","name_f":"a=b="}])",
                                 R"([2,5,{"name":"a","name_f":"../../died"}])",
                                 R"([4,5,{"name":"a","name_f":"a=b="}])",
                                 run_at(1, 0).to_json().dump(),
                                 run_at(1, 11).to_json().dump(),
                                 run_at(1, 2147483647).to_json().dump(),
                                 run_at(6, 5).to_json().dump()};
    for (const std::string& text : texts) {
        write_file(ChallengeRun::path(folders, 1), text);
        EXPECT_FALSE(ChallengeRun::load(folders, 1).exists()) << text;
    }
}

TEST(ChallengeOutcome, PaysLivesAndBonusOnlyForAWin) {
    // The lost rows fit three coins for each level before the run's last: 4 levels pay 9, 5 pay 12
    // and 1 pays nothing. At level 5 of difficulty 1 a single life left makes the difference
    // between 45 and 12.
    const struct {
        int difficulty, level, lives;
        bool won;
        int coins;
    } cases[] = {
        {3, 15, 20, true, 345}, {1, 5, 1, true, 45}, {2, 4, 0, false, 9}, {1, 1, 0, false, 0}, {1, 5, 0, false, 12}};
    for (const auto& [difficulty, level, lives, won, coins] : cases) {
        const ChallengeOutcome outcome = challenge_outcome(run_at(level, lives), lives, difficulty);
        EXPECT_EQ(outcome.won, won);
        EXPECT_EQ(outcome.total_coins(), coins);
    }
}

}  // namespace
}  // namespace kestrane::career
