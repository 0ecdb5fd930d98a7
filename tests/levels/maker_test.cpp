#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "level_file/level_file.h"
#include "levels/builder.h"
#include "levels/clear_start.h"
#include "levels/contrast.h"
#include "levels/proof.h"
#include "levels/stretch.h"
#include "levels/thumbnail.h"

namespace kestrane::levels {
namespace {

WorldRecipe world_of(const std::string& levels) {
    return parse_recipe("world 2 Novice Cup\ntier 2\nground 0.2 0.4 0.1 10\n" + levels, "test.recipe");
}

TEST(Recipe, NamesTheLineOfEachMistake) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"level A\n  flat 100\n  wobble 3\n", "test.recipe:6: unknown word wobble"},
        {"level A\n  slope 100\n", "test.recipe:5: slope needs a number in place 2"},
        {"level A\n  flat ten\n", "test.recipe:5: flat: \"ten\" is not a number"},
        {"level A\n  repeat 2\n  flat 10\n", "test.recipe:5: repeat without end"},
        {"level A\nlevel A\n", "test.recipe:5: a second level titled A"},
    };
    for (const auto& [text, error] : cases) {
        try {
            const WorldRecipe world = world_of(text);
            build_level(world, world.levels.at(0));
            ADD_FAILURE() << text;
        } catch (const RecipeError& caught) {
            EXPECT_EQ(caught.what(), std::string(error));
        }
    }
}

TEST(Recipe, WalksThePenAlongTheGround) {
    const WorldRecipe world = world_of(
        "level Steps\n  vehicle 9\n  repeat 2\n    flat 100\n    slope 100 50\n  end\n  star 0 45\n  finish 200\n");
    const Level level = build_level(world, world.levels[0]).level;
    // The run-up's ground lies at 0; the pen climbs 100 in two slopes, and the finish stands 200 further on.
    ASSERT_TRUE(level.start && level.finish);
    EXPECT_DOUBLE_EQ(level.start->y, -66);
    EXPECT_DOUBLE_EQ(level.finish->x, 600);
    EXPECT_DOUBLE_EQ(level.finish->y, -100 - 66);
    ASSERT_EQ(level.stars.size(), 1u);
    EXPECT_DOUBLE_EQ(level.stars[0].y, -145);
    EXPECT_EQ(level.vehicle, 9);
    // As its file has it: what the game rides.
    Level reread = parse_level(format_level(level, LevelForm::career), LevelForm::career);
    reread.thresholds.reset();
    EXPECT_EQ(level, reread);
}

TEST(Contrast, MeasuresTheRiderAndTheFaintestLineInEitherMode) {
    EXPECT_NEAR(contrast_ratio(kBlack, kWhite), 21, 1e-9);
    EXPECT_NEAR(contrast_ratio(Color::grey(0.5), kWhite), 3.98, 0.01);
    EXPECT_EQ(default_rider_colors(), std::vector<Color>{kBlack});

    Level level;
    level.background = Color::grey(0.5);
    level.track = {{{0, 0}, {100, 0}, Color::grey(0.1)}, {{100, 0}, {200, 0}}};
    // A black rider stands out on mid grey, but as white on its opposite it does not.
    const Legibility normal = legibility(level, false), inverted = legibility(level, true);
    EXPECT_NEAR(normal.rider, 5.28, 0.01);
    EXPECT_NEAR(inverted.rider, 3.98, 0.01);
    EXPECT_EQ(normal.faintest_line, Color::grey(0.1));
    EXPECT_NEAR(normal.line, 4.40, 0.01);
    EXPECT_EQ(legibility_faults(level), "inverted: the rider 3.98:1");
    level.background = Color::grey(0.8);
    EXPECT_EQ(legibility_faults(level), "");
    level.track[1].color = Color::grey(0.7);
    EXPECT_EQ(legibility_faults(level),
              "normal: the line 0.70 0.70 0.70 at 1.31:1; inverted: the line 0.70 0.70 0.70 at 1.48:1");
}

TEST(Thumbnail, DrawsTheTrackAsTheRideDoes) {
    Level level;
    level.background = Color{0.6, 0.8, 1};
    level.start = Vec2{0, -40};
    level.finish = Vec2{1000, -40};
    level.track = {{{0, 0}, {1000, 0}, Color{0.2, 0.3, 0.1}, 30, true}, {{500, 0}, {500, -300}}};
    level.scenery = {{{200, -200}, {400, -200}, std::nullopt, 30}};
    const Bitmap picture = draw_track(level, {}, {200, 200});
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02 && std::abs(a.g - b.g) < 0.02 && std::abs(a.b - b.b) < 0.02;
    };
    // Fitted with its margins, a point is 0.17 pixels: the ground is 5 pixels thick at row 125, and nothing fills
    // the earth under it.
    EXPECT_TRUE(near(picture.at(40, 125), *level.track[0].color));
    EXPECT_TRUE(near(picture.at(40, 150), *level.background)) << "the earth under the ground is sky, as ridden";
    EXPECT_TRUE(near(picture.at(60, 92), kDefaultSceneryColor));
    // A line too fine for a pixel is a fainter pixel: black over the sky, but not quite.
    const Color fine = picture.at(100, 90);
    EXPECT_LT(fine.g, level.background->g - 0.1);
    EXPECT_GT(fine.g, 0.05);
}

TEST(Thumbnail, ShowsTheRideAtItsStartingZoomWithBothFlags) {
    Level level;
    level.background = kWhite;
    level.start = Vec2{100, -40};
    level.finish = Vec2{400, -40};
    level.track = {{{0, 0}, {500, 0}, kBlack, 20}};
    const auto solid = [](std::uint8_t r, std::uint8_t b) {
        Bitmap bitmap{16, 16, {}};
        for (int i = 0; i < 16 * 16; ++i) bitmap.rgba.insert(bitmap.rgba.end(), {r, 0, b, 255});
        return bitmap;
    };
    const ObjectPictures flags{{"start_flag.png", solid(255, 0)}, {"fin.png", solid(0, 255)}};
    const Bitmap picture = draw_thumbnail(level, flags, {}, {400, 240});
    // A pixel is a point of the ride's screen: the line, 20 thick, is 14 pixels thick at the zoom of 0.7.
    int dark = 0, column = 200;
    for (int y = 0; y < picture.height; ++y) dark += picture.at(column, y).r < 0.5 ? 1 : 0;
    EXPECT_NEAR(dark, 14, 1);
    // The flags, 40 points wide, are 28 pixels wide, 210 pixels apart.
    int red_pixels = 0, blue_pixels = 0, red_left = picture.width, blue_left = picture.width;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color c = picture.at(x, y);
            if (c.r > 0.9 && c.g < 0.1) ++red_pixels, red_left = std::min(red_left, x);
            if (c.b > 0.9 && c.g < 0.1) ++blue_pixels, blue_left = std::min(blue_left, x);
        }
    }
    EXPECT_NEAR(red_pixels, 28 * 28, 120);
    EXPECT_NEAR(blue_pixels, 28 * 28, 120);
    EXPECT_NEAR(blue_left - red_left, 210, 1);
}

TEST(TellingWindow, ShowsTheHazardsOnTheWayTheRiderTakesAndNoPitThatHeFliesOver) {
    const Vec2 view{570, 340};
    Level level;
    level.start = Vec2{0, -60};
    level.finish = Vec2{6000, -60};
    // A deep pit from 2000 to 2600, with bombs on its floor that nobody comes near.
    level.track = {{{-300, 0}, {2000, 0}},
                   {{2000, 0}, {2000, 900}},
                   {{2000, 900}, {2600, 900}},
                   {{2600, 900}, {2600, 0}},
                   {{2600, 0}, {6300, 0}}};
    level.bombs = {{2200, 880}, {2300, 880}, {2400, 880}};
    // Two saws over the road, far from both flags.
    level.saws = {{{4000, -200}}, {{4100, -200}}};
    std::vector<Vec2> path;
    for (double x = 0; x <= 6000; x += 50) path.push_back({x, x > 2000 && x < 2600 ? -150.0 : -60.0});

    const Box followed = telling_window(level, view, path);
    EXPECT_NEAR(followed.width(), view.x, 1e-9);
    EXPECT_NEAR(followed.height(), view.y, 1e-9);
    EXPECT_TRUE(followed.contains({4000, -200}) && followed.contains({4100, -200}));
    // At the height where the rider rides: halfway down, or higher for more of the ground below him.
    EXPECT_GE(followed.centre().y, -60 - 1e-9);
    EXPECT_LE(followed.centre().y, -60 + view.y / 4);

    // Without the saws, the jump over the pit is what the level is about, and the bombs down there are not seen.
    level.saws.clear();
    const Box plain = telling_window(level, view, path);
    EXPECT_TRUE(plain.contains({2300, -150}));
    EXPECT_FALSE(plain.contains({2300, 880}));

    // Where nobody has ridden yet, every place along the track is tried, and any with track enough in view.
    const Box unridden = telling_window(level, view);
    EXPECT_TRUE(unridden.contains({2300, 880}));

    // On a level with nothing else to show, a flag.
    level.bombs.clear();
    level.track = {{{-300, 0}, {6300, 0}}};
    for (Vec2& place : path) place.y = -60;
    const Box flat = telling_window(level, view, path);
    EXPECT_TRUE(flat.contains(*level.start) || flat.contains(*level.finish));
}

TEST(TellingWindow, FramesTheShapeThatTheLevelIsAboutWhole) {
    const Vec2 view{570, 340};
    // The rider's torso rides 60 above the ground; round a ring, 60 inside it.
    const auto ride_over = [](const std::vector<LevelLine>& track) {
        std::vector<Vec2> path;
        for (const LevelLine& line : track) {
            const Vec2 along = line.end - line.start;
            const double length = distance(line.start, line.end);
            const Vec2 inward = Vec2{along.y, -along.x} * (60 / length);
            for (double t = 0; t < 1; t += 25 / length) path.push_back(lerp(line.start, line.end, t) + inward);
        }
        return path;
    };
    const auto ring = [](Vec2 bottom, double radius) {
        std::vector<LevelLine> pieces;
        Vec2 previous = bottom;
        for (int i = 1; i <= 36; ++i) {
            const double a = std::numbers::pi / 2 - 2 * std::numbers::pi * i / 36;
            const Vec2 next = bottom + Vec2{std::cos(a), std::sin(a) - 1} * radius;
            pieces.push_back({previous, next});
            previous = next;
        }
        return pieces;
    };
    struct Case {
        const char* what;
        std::vector<LevelLine> track;
        std::vector<Vec2> within;  ///< what the window must show, clear of its top and bottom edges
    };
    std::vector<LevelLine> loop{{{0, 0}, {2000, 0}}};
    std::ranges::copy(ring({2000, 0}, 140), std::back_inserter(loop));
    loop.push_back({{2000, 0}, {5000, 0}});
    const std::vector<Case> cases{
        {"a loop, round and over, rather than the plain road",
         loop,
         {{2000, -5}, {1860, -140}, {2000, -280}, {2140, -140}}},
        {"a long descent from its brink to its foot, rather than cut off by the bottom edge",
         {{{0, 0}, {1500, 0}}, {{1500, 0}, {1950, 200}}, {{1950, 200}, {5000, 200}}},
         {{1500, 0}, {1950, 200}}},
        {"a drop from its brink to the ground below it",
         {{{0, 0}, {1500, 0}}, {{1500, 160}, {5000, 160}}},
         {{1500, 0}, {1500, 160}}},
    };
    for (const Case& c : cases) {
        Level level;
        level.start = Vec2{0, -60};
        level.finish = Vec2{4900, c.track.back().end.y - 60};
        level.track = c.track;
        const Box shown = telling_window(level, view, ride_over(c.track));
        const Box window{shown.left, shown.top + 10, shown.right, shown.bottom - 10};
        for (const Vec2 place : c.within)
            EXPECT_TRUE(window.contains(place)) << c.what << ": " << place.x << ", " << place.y;
    }
}

TEST(ClearStart, AllowsTheGroundUnderTheWheelsAndNothingElse) {
    const WorldRecipe world = world_of("level Flat\n  flat 600\n");
    Level level = build_level(world, world.levels[0]).level;
    EXPECT_EQ(start_contacts(level), std::vector<std::string>{});
    const Vec2 start = *level.start;
    level.stars.push_back(start);
    level.track.push_back({start + Vec2{0, -60}, start + Vec2{0, 60}, kBlack, 8, true});
    // A post through the frame, down into the ground: the wheels stand on the ground, and the frame meets the post.
    EXPECT_EQ(start_contacts(level), (std::vector<std::string>{"a star", "the line from (-150, -101) to (-150, 19)"}));
}

TEST(Proof, IsADriverScriptThatReadsBack) {
    const Proof proof{{{1, 0, 30}, {1, 1, 6}, {-1, -1, 12}, {0, 1, 8}, {0, 0, 40}, {1, 0, 7}}};
    const std::string script = format_proof(proof, "Hill", {true, 12.5, 103});
    EXPECT_EQ(script.substr(0, script.find('\n')),
              "# Hill: won in 12.5 with these keys. Made by kestrane-levels solve.");
    EXPECT_NE(script.find("keyup up\nkeydown down\nkeyup right\nkeydown left\nframes 12\n"), std::string::npos);
    EXPECT_EQ(parse_proof(script).holds, proof.holds);
    EXPECT_THROW(parse_proof("frames 60\nkey space\n"), std::invalid_argument);
}

TEST(Proof, WinsAFlatLevelWithTheThrottleAlone) {
    const WorldRecipe world = world_of("level Flat\n  flat 600\n");
    const Outcome won = ride_proof(build_level(world, world.levels[0]).level, {{{1, 0, 600}}});
    EXPECT_TRUE(won.finished);
    EXPECT_GT(won.result, 1);
    EXPECT_FALSE(ride_proof(build_level(world, world.levels[0]).level, {{{-1, 0, 600}}}).finished);
}

TEST(Thresholds, LeaveRoomAboveTheProof) {
    WorldRecipe world = world_of("level Race\nlevel Tricks\n  trick 60\n");
    const BuiltLevel race = build_level(world, world.levels[0]);
    EXPECT_EQ(thresholds_for(race, 20), (Thresholds{23, 28, 36}));
    world.tier = 1;
    EXPECT_GT(thresholds_for(build_level(world, world.levels[0]), 20).gold, 25);
    const BuiltLevel tricks = build_level(world, world.levels[1]);
    const Thresholds points = thresholds_for(tricks, 3000);
    EXPECT_GT(points.gold, 1500);
    EXPECT_LT(points.gold, 3000);
    EXPECT_GT(points.silver, points.bronze);
    EXPECT_GT(points.gold, points.silver);
    EXPECT_THROW(thresholds_for(tricks, 1700), std::runtime_error);
}

}  // namespace
}  // namespace kestrane::levels
