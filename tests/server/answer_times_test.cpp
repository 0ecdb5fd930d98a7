#include "server/http/answer_times.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using std::chrono::milliseconds;
constexpr auto kQuick = milliseconds(1);

// A path is quick only while each of its latest four answers was: one slow answer (a query that matches everything)
// sends the next ones to the workers, and a path whose every answer waits (a sign-in's hash) stays with them.
TEST(ServerAnswerTimes, APathIsQuickOnlyWhileEachOfItsLatestAnswersWas) {
    backend::AnswerTimes times;
    const std::string lists = "/game/scr/get_lev_data.php";
    EXPECT_FALSE(times.is_quick(lists, kQuick));  // not yet answered
    for (int i = 0; i < 3; ++i) times.add(lists, std::chrono::microseconds(300));
    EXPECT_FALSE(times.is_quick(lists, kQuick));  // answered too few times to tell
    times.add(lists, std::chrono::microseconds(300));
    EXPECT_TRUE(times.is_quick(lists, kQuick));

    times.add(lists, milliseconds(30));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(times.is_quick(lists, kQuick));
        times.add(lists, std::chrono::microseconds(300));
    }
    EXPECT_TRUE(times.is_quick(lists, kQuick));  // four quick ones have pushed the slow one out

    for (int i = 0; i < 4; ++i) times.add("/game/scr/find_nick_pass.php", milliseconds(21));
    EXPECT_FALSE(times.is_quick("/game/scr/find_nick_pass.php", kQuick));
}

// Clients choose the paths: past a bound the times start over rather than grow with them.
TEST(ServerAnswerTimes, ManyPathsStartTheTimesOver) {
    backend::AnswerTimes times;
    for (int i = 0; i < 4; ++i) times.add("/game/scr/get_lev_data.php", std::chrono::microseconds(300));
    for (int i = 0; i < 5000; ++i) {
        for (int j = 0; j < 4; ++j) times.add("/game/lev/Hill" + std::to_string(i), std::chrono::microseconds(300));
    }
    EXPECT_FALSE(times.is_quick("/game/scr/get_lev_data.php", kQuick));
    EXPECT_TRUE(times.is_quick("/game/lev/Hill4999", kQuick));
}

}  // namespace
}  // namespace kestrane::test
