#include "tests/ride/simulation/test_run.h"

namespace kestrane::ride {
namespace {

struct Stretch {
    int ticks;
    bool front, rear;
    double vx = 300;
    double turn = 0;  ///< over the whole stretch
    bool seated = true;
};

constexpr Stretch kLanding{1, true, true};

Tricks perform(const std::vector<Stretch>& stretches) {
    Tricks tricks;
    double rotation = 0;
    for (const Stretch& s : stretches) {
        for (int i = 0; i < s.ticks; ++i) {
            rotation += s.turn / s.ticks;
            tricks.tick({s.front, s.rear, s.front || s.rear, s.seated, s.vx, rotation});
        }
    }
    return tricks;
}

TEST(Tricks, BankOnBothWheels) {
    const Stretch wheelie{100, false, true}, stoppie{70, true, false};
    const std::pair<std::vector<Stretch>, int> cases[] = {
        {{wheelie, kLanding}, 40 * 9},
        {{wheelie}, 0},
        {{{100, false, true, 99}, kLanding}, 0},
        {{{40, false, true}, kLanding, {40, false, true}, kLanding}, 20 * 9},
        {{wheelie, stoppie, kLanding}, (40 * 9 + 10 * 9) * 2},
        {{wheelie, {40, false, false}, wheelie, kLanding}, 40 * 9 + 10 * 6 + 40 * 9},
        {{{50, false, false}, kLanding}, 20 * 6},
        {{{30, false, false, 0, 310}, kLanding}, 500},
        {{{30, false, false, 0, -690}, kLanding}, 500},
        {{{30, false, false, 0, -710}, kLanding}, 1000},
        {{{15, false, false, 0, 350}, {15, false, false, 0, -300}, kLanding}, 1000 * 2},
        {{wheelie, {1, false, true, 300, 0, false}, kLanding}, 0},
    };
    for (const auto& each : cases) EXPECT_EQ(perform(each.first).ball_all(), each.second) << &each - cases;
}

TEST(Tricks, TheFifthNameStartsANewLine) {
    const Combo combo = perform({{300, false, false, 0, 360 * 5}}).combo();
    EXPECT_TRUE(combo.elided);
    EXPECT_EQ(combo.names, std::vector{Trick::front_flip});
}

TEST(Tricks, ThreeSecondsRunOutAfter195TicksAndCloseTheFinish) {
    Level level = flat_level();
    level.mode = LevelMode::trick;
    level.countdown = 3;
    level.finish = Vec2{1200, kRidingHeight};
    TestRun run(level);
    EXPECT_EQ(run.go_until<event::TimeOver>(400, 1), 195);
    run.go(200);
    EXPECT_GT(run.frame().position().x, 1250);
    EXPECT_EQ(run.state().outcome, Outcome::time_over);
}

}  // namespace
}  // namespace kestrane::ride
