#include "level_file/level_file.h"
#include "platform/core/random.h"
#include "tests/ride/simulation/test_run.h"

namespace kestrane::ride {
namespace {

/// Full throttle, leaning to keep the vehicle at the tilt that it rides best at.
void ride_well(TestRun& run, double slope) {
    const Vehicle vehicle = run.rig().par.vehicle;
    if (vehicle == Vehicle::segway) return run.go(1, 0, run.frame().velocity().x < 350 ? 1 : 0);
    const double wanted = slope + (vehicle == Vehicle::hoverboard ? 12 : 0);
    const double error = run.frame().rotation() + run.frame().angular_velocity() * 0.15 - wanted;
    run.go(1, 1, error < -5 ? 1 : error > 5 ? -1 : 0);
}

class EveryVehicle : public testing::TestWithParam<int> {
protected:
    const Vehicle vehicle_ = vehicle_numbered(GetParam());
};

INSTANTIATE_TEST_SUITE_P(, EveryVehicle, testing::Range(1, 10));

TEST_P(EveryVehicle, StandsForFiveSeconds) {
    TestRun run(flat_level(vehicle_));
    run.go(300);
    EXPECT_TRUE(run.lost_nothing());
    EXPECT_NEAR(run.frame().rotation(), vehicle_ == Vehicle::segway ? -10 : 0, 2);
}

TEST_P(EveryVehicle, RidesEveryKindOfLineToTheFinish) {
    // A rolling descent, since the sled has no other drive.
    const auto surface = [](double x) { return Vec2{x, kFloor + x * 0.12 + 12 * std::sin(x / 200)}; };
    for (const auto& [thickness, rounded] : {std::pair{5.0, false}, {12.0, false}, {12.0, true}}) {
        Level level = flat_level(vehicle_);
        level.track.clear();
        for (double x = -200; x < 3500; x += 50)
            level.track.push_back({surface(x), surface(x + 50), {}, thickness, rounded});
        level.start->y -= 15;
        level.finish = surface(3000) - Vec2{0, 45};
        TestRun run(level);
        for (int i = 0; i < 1200 && !run.state().runEnded(); ++i) ride_well(run, 7);
        EXPECT_EQ(run.state().outcome, Outcome::finished) << thickness << rounded;
        EXPECT_TRUE(run.lost_nothing()) << thickness << rounded;
    }
}

TEST_P(EveryVehicle, PassesBothKindsOfPortalSeated) {
    for (const bool small : {false, true}) {
        Level level = flat_level(vehicle_);
        level.portals = {{{{400, 50}}, {{20000, vehicle_ == Vehicle::monster ? -20.0 : 40.0}}, small}};
        TestRun run(level);
        run.go(30);
        run.throw_at({400, 0});
        run.go(150);
        EXPECT_EQ(run.count<event::PortalUsed>(), 1);
        EXPECT_GT(run.frame().position().x, 20100);
        EXPECT_TRUE(run.lost_nothing()) << small;
        run.rig().for_each_body(
            [&](const physics::Body& body) { EXPECT_LT(distance(body.position(), run.frame().position()), 130); });
    }
}

TEST_P(EveryVehicle, TheSameInputsGiveTheSameRunAfterAnyWait) {
    Level level = flat_level(vehicle_);
    level.mines = {{{300, 90}}};
    const auto ride = [&](int wait) {
        Simulation run(level);
        Random random(5);
        for (int i = 0; i < wait; ++i) run.step();
        run.start();
        for (int i = 0; i < 600; ++i) {
            if (i % 20 == 0) {
                run.set_throttle(random.between(-1, 2) > 0 ? 1 : -1);
                run.set_lean(random.between(-1, 1));
            }
            run.step();
        }
        return run.rig().pose();
    };
    EXPECT_EQ(ride(0), ride(77));
}

// The career's medal times rest on these.
TEST(Handling, IsFrozen) {
    const std::pair<Vehicle, double> speeds[] = {{Vehicle::bicycle, 535},
                                                 {Vehicle::motorcycle, 624},
                                                 {Vehicle::atv, 545},
                                                 {Vehicle::mini_bike, 530},
                                                 {Vehicle::monster, 641}};
    for (const auto& [vehicle, speed] : speeds) {
        TestRun run(flat_level(vehicle));
        run.go(120);
        run.go(180, 1);
        EXPECT_NEAR(run.frame().velocity().x, speed, 5) << number_of(vehicle);
    }
    TestRun falling(Level{});
    falling.go(60, 0, -1);
    EXPECT_NEAR(falling.frame().rotation(), -370, 5);
}

TEST(Handling, TheBrakeStopsABikeAndReversesAFourWheeler) {
    for (const Vehicle vehicle : {Vehicle::motorcycle, Vehicle::atv, Vehicle::monster}) {
        TestRun run(flat_level(vehicle));
        run.go(60, 1);
        run.go(200, -1);
        if (vehicle == Vehicle::motorcycle) {
            EXPECT_NEAR(run.frame().velocity().x, 0, 1);
        } else {
            EXPECT_LT(run.frame().velocity().x, -100);
        }
    }
}

TEST(Handling, TheSegwayHopsFromTheGroundOnly) {
    TestRun run(flat_level(Vehicle::segway));
    run.go(120);
    run.go(5, 1);
    const double rising = run.frame().velocity().y;
    EXPECT_LT(rising, -20);
    run.go(1);
    run.go(2, 1);
    EXPECT_GT(run.frame().velocity().y, rising);
}

TEST(AnyLevel, GivesARide) {
    // The numbers that hurt a physics engine, in every field of the file.
    const char* const words[] = {"0",  "1",   "2",      "3",    "7",     "-5",    "0.0001",
                                 "58", "100", "499999", "-1e6", "1e300", "1e-300"};
    Random random(3);
    for (int i = 0; i < 120; ++i) {
        const auto word = [&] { return std::stod(words[random.between(0, std::size(words) - 1)]); };
        const auto point = [&] { return Vec2{word(), word()}; };
        Level level{.start = point(), .finish = point(), .vehicle = random.between(0, 9)};
        for (int n = 0; n < 4; ++n) {
            level.track.push_back({point(), point(), {}, word(), n % 2 == 0});
            for (auto* list : {&level.low_gravity, &level.bombs, &level.stars, &level.checkpoints})
                list->push_back(point());
            for (auto* list : {&level.boosts, &level.gravity_changers, &level.saws, &level.mines}) {
                list->push_back({point(), word()});
            }
            level.portals.push_back({{point(), word()}, {point(), word()}, n % 2 == 0});
            level.ways.push_back({point(), word(), static_cast<WayType>(n % 3)});
        }
        std::string text = format_level(level);
        for (int n = random.between(0, 2); n > 0; --n)
            text[random.between(0, text.size() - 1)] = random.between(0, 255);

        TestRun run(i % 2 == 0 ? level : parse_level(text));
        run.go(100, 1, 1);
        ASSERT_TRUE(run.frame().position().is_finite()) << "level " << i;
    }
}

/// Bytes that a level file is made of, most often, and every other byte now and then.
std::string random_bytes(Random& random, int length) {
    constexpr std::string_view kCommon = "0123456789012345678901234567890123456789 \n\n\n\r\t-+.eEzcvmfd";
    std::string bytes;
    for (int i = 0; i < length; ++i) {
        bytes += random.between(0, 9) == 0 ? static_cast<char>(random.between(0, 255))
                                           : kCommon[random.between(0, kCommon.size() - 1)];
    }
    return bytes;
}

TEST(AnyLevel, AnyBytesGiveARideOrAnEmptyTrack) {
    Level every_item{.start = Vec2{0, 55}, .finish = Vec2{400, 60}, .vehicle = 2};
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{40.0 * i, 90};
        every_item.track.push_back({{-500, 100}, {2000, 100 + 10.0 * i}, {}, 5.0 + i, i == 1});
        every_item.scenery.push_back({at, at + Vec2{30, 0}});
        for (auto* list : {&every_item.low_gravity, &every_item.normal_gravity, &every_item.bombs, &every_item.stars,
                           &every_item.checkpoints}) {
            list->push_back(at);
        }
        for (auto* list : {&every_item.boosts, &every_item.gravity_changers, &every_item.saws, &every_item.mines}) {
            list->push_back({at, 90.0 * i});
        }
        every_item.portals.push_back({{at, 0}, {at + Vec2{200, -50}, 45}, i == 2});
        every_item.ways.push_back({at, 90, static_cast<WayType>(i)});
    }
    const std::string whole = format_level(every_item);

    Random random(11);
    for (int i = 0; i < 300; ++i) {
        std::string text;
        if (i % 3 == 0) {
            text = random_bytes(random, random.between(0, 600));
        } else {
            // Cut, overwrite and splice the well-formed text, as a broken download or a careless hand would.
            text = whole.substr(0, random.between(0, whole.size()));
            for (int hit = random.between(1, 6); hit > 0 && !text.empty(); --hit) {
                const size_t at = random.between(0, text.size() - 1);
                text.replace(at, random.between(0, 8), random_bytes(random, random.between(0, 8)));
            }
        }
        TestRun run(parse_level(text, i % 2 == 0 ? LevelForm::level : LevelForm::career));
        run.go(60, 1, i % 3 - 1);
        const physics::Body& body = run.rig().chassis.frameBox ? run.frame() : run.torso();
        ASSERT_TRUE(body.position().is_finite()) << testing::PrintToString(text);
    }
}

TEST(AnyLevel, ThousandsOfObjectsOnOneSpotDoNotStallIt) {
    Level level = flat_level();
    level.stars.assign(20000, {500, 0});
    level.ways.assign(20000, {{500, 0}});
    TestRun run(level);
    run.go(10);
    EXPECT_LT(run.track().size(), 1000);
}

}  // namespace
}  // namespace kestrane::ride
