#include "server/http/answer_times.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using std::chrono::milliseconds;
constexpr auto kQuick = milliseconds(1);

// A path is quick by the least of its latest answers: one answer that waited for the processor does not make a
// quick path slow, and a path whose every answer waits (a sign-in's hash) stays with the workers.
TEST(ServerAnswerTimes, APathIsQuickByTheLeastOfItsLatestAnswers) {
    backend::AnswerTimes times;
    EXPECT_FALSE(times.is_quick("/game/scr/get_lev_data.php", kQuick));  // not yet answered

    times.add("/game/scr/get_lev_data.php", milliseconds(30));
    EXPECT_FALSE(times.is_quick("/game/scr/get_lev_data.php", kQuick));
    times.add("/game/scr/get_lev_data.php", std::chrono::microseconds(300));
    times.add("/game/scr/get_lev_data.php", milliseconds(30));
    EXPECT_TRUE(times.is_quick("/game/scr/get_lev_data.php", kQuick));

    for (int i = 0; i < 4; ++i) times.add("/game/scr/find_nick_pass.php", milliseconds(21));
    EXPECT_FALSE(times.is_quick("/game/scr/find_nick_pass.php", kQuick));

    // Four slow answers in a row push out the quick one.
    for (int i = 0; i < 3; ++i) times.add("/game/scr/get_lev_data.php", milliseconds(30));
    EXPECT_FALSE(times.is_quick("/game/scr/get_lev_data.php", kQuick));
}

// Clients choose the paths: past a bound the times start over rather than grow with them.
TEST(ServerAnswerTimes, ManyPathsStartTheTimesOver) {
    backend::AnswerTimes times;
    times.add("/game/scr/get_lev_data.php", std::chrono::microseconds(300));
    for (int i = 0; i < 5000; ++i) times.add("/game/lev/Hill" + std::to_string(i), std::chrono::microseconds(300));
    EXPECT_FALSE(times.is_quick("/game/scr/get_lev_data.php", kQuick));
    EXPECT_TRUE(times.is_quick("/game/lev/Hill4999", kQuick));
}

}  // namespace
}  // namespace kestrane::test
