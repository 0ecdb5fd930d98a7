// The built-in levels as the game has them: each proof wins gold in the real ride, and the levels are what their
// tiles and hints promise.
#include <fmt/format.h>

#include <set>

#include "drive/riding.h"
#include "level_file/level_file.h"
#include "levels/clear_start.h"
#include "levels/contrast.h"
#include "levels/making.h"
#include "levels/thumbnail.h"
#include "platform/files/files.h"
#include "shell/state/career_table.h"
#include "tests/support/player/player.h"

namespace kestrane::levels {
namespace {

constexpr int kNoVehicleIcon = 10;

// `world` points into the table of career_worlds() and owns nothing, so that table has to outlive
// every Built.
struct Built {
    const CareerWorld* world;
    std::string title;
    int icon;
    Level level;
};

/// The levels that the build has made, in career order.
std::vector<Built> built_levels(const Folders& folders) {
    std::vector<Built> levels;
    for (const CareerWorld& world : career_worlds()) {
        for (const CareerLevel& career : world.levels) {
            const std::optional<std::string> text = read_file(career_level_file(folders, career.title));
            // A level that has not been made is passed over without a word;
            // ComeInWholeWorldsInCareerOrder is what notices a gap.
            if (!text) continue;
            levels.push_back(
                {&world, std::string(career.title), career.vehicle_icon, parse_level(*text, LevelForm::career)});
        }
    }
    return levels;
}

// Judged by the size of the numbers, not by the level's mode: points run high and times low.
// AreWhatTheirTilesAndHintsPromise checks that both agree for each level.
bool is_trick(const Thresholds& thresholds) {
    return thresholds.gold > 1500;
}

// Points have to reach gold, a time has to stay within it. A best of 0 stands for no result, so it
// must not count as a very fast time: with gold at 23, a best of 20 wins, while 25 and 0 do not.
bool wins_gold(const Thresholds& thresholds, double best) {
    return is_trick(thresholds) ? best >= thresholds.gold : best > 0 && best <= thresholds.gold;
}

/// Levels whose idea is a track that cannot be seen.
const std::set<std::string> kHiddenTracks{"Invisible"};

TEST(CareerLevels, ShowTheRiderAndTheTrackAgainstTheSkyInBothColourModes) {
    test::TempFolders folders;
    // Exempt levels that do show faults. It has to equal kHiddenTracks at the end, so an exemption
    // that has lost its reason, or whose level is gone, fails the test.
    std::set<std::string> hidden;
    for (const Built& built : built_levels(folders)) {
        const std::string faults = legibility_faults(built.level);
        if (kHiddenTracks.contains(built.title)) {
            if (!faults.empty()) hidden.insert(built.title);
            continue;
        }
        EXPECT_EQ(faults, "") << built.title;
    }
    EXPECT_EQ(hidden, kHiddenTracks) << "a level that is no longer hidden needs no exemption";
}

TEST(CareerLevels, ShowTheDefaultVehiclesAgainstEverySkyInBothColourModes) {
    test::TempFolders folders;
    std::map<std::string, LuminanceShares> looks;
    for (int vehicle = 1; vehicle <= kLastVehicle; ++vehicle) {
        // The sled and the hoverboard have no wheels.
        for (const std::string& name : {fmt::format("v{}_s1.png", vehicle), fmt::format("wheel{}_s1.png", vehicle)}) {
            // A name without a file is skipped, as is a picture that cannot be decoded. The count
            // after the loop keeps this from hiding a folder without pictures.
            const std::optional<std::string> bytes = read_file(folders.resources / name);
            const std::optional<Bitmap> picture = bytes ? decode_picture(*bytes) : std::nullopt;
            if (picture) looks.emplace(name, luminance_shares(*picture));
        }
    }
    ASSERT_GE(looks.size(), static_cast<std::size_t>(kLastVehicle));
    const std::vector<Built> levels = built_levels(folders);
    for (const auto& [name, look] : looks) {
        // The highest contrast there is, black on white, so any lower ratio takes its place.
        double least = 21;
        std::string where;
        for (const Built& built : levels) {
            // The inverted mode is measured too, because a vehicle that stands out on a sky need
            // not do so on its opposite.
            for (const bool inverted : {false, true}) {
                if (const double ratio = typical_contrast(look, built.level, inverted); ratio < least) {
                    least = ratio;
                    where = built.title + (inverted ? ", inverted" : "");
                }
            }
        }
        EXPECT_GE(least, kLeastVehicleContrast) << name << " on " << where;
    }
}

TEST(CareerLevels, PicturesAreWhatTheirRecipesDrawWithTheObjectPicturesAsBuilt) {
    test::TempFolders folders;
    const ObjectPictures objects = read_every_object_picture(folders.resources);
    int compared = 0;
    for (const auto& file : std::filesystem::directory_iterator(KESTRANE_RECIPES)) {
        if (file.path().extension() != ".recipe") continue;
        const WorldRecipe world = read_recipe(file.path());
        for (const LevelRecipe& recipe : world.levels) {
            const std::optional<std::string> built = read_file(folders.resources / "Game" / (recipe.title + ".jpg"));
            ASSERT_TRUE(built) << recipe.title;
            const Level level = build_level(world, recipe).level;
            // Uses the same recipe, object pictures and proof path as the build. A change to any
            // of them without making the pictures again shows up here.
            const Bitmap afresh = draw_thumbnail(level, objects, proof_path(level, KESTRANE_PROOFS, recipe.title));
            // Compares the encoded bytes, not the pixels, so a change in the encoder or its
            // settings fails this as well.
            EXPECT_TRUE(*built == encode_jpeg(afresh))
                << recipe.title << "'s picture is not what its recipe draws with the pictures as built";
            ++compared;
        }
    }
    // Without this, a folder with no recipes in it would pass.
    EXPECT_GT(compared, 0);
}

TEST(CareerLevels, StartWithTheVehicleAndTheRiderClearOfEverything) {
    test::TempFolders folders;
    for (const Built& built : built_levels(folders)) {
        std::string touched;
        // Joins the names with commas, so that one message tells everything the start touches.
        for (const std::string& what : start_contacts(built.level)) touched += (touched.empty() ? "" : ", ") + what;
        EXPECT_EQ(touched, "") << built.title << " starts touching it";
    }
}

TEST(CareerLevels, ComeInWholeWorldsInCareerOrder) {
    test::TempFolders folders;
    const std::vector<Built> levels = built_levels(folders);
    ASSERT_FALSE(levels.empty());
    // The place in `levels` that the next career title should have. As missing levels are skipped,
    // a gap moves a later title into that place and the comparison fails.
    std::size_t expected = 0;
    for (const CareerWorld& world : career_worlds()) {
        // Running out is allowed between two worlds but not inside one. With worlds of ten levels,
        // 20 made levels end well before the third world, while 15 fail in the second.
        if (expected == levels.size()) break;
        for (const CareerLevel& career : world.levels) {
            ASSERT_LT(expected, levels.size()) << world.name << " is made only in part";
            EXPECT_EQ(levels[expected++].title, career.title) << "the levels are made in career order";
        }
    }
    EXPECT_EQ(expected, levels.size());
}

TEST(CareerLevels, EveryProofWinsGoldInTheGame) {
    // One player rides every level in turn, so each proof also has to work after the rides before
    // it.
    test::Player player;
    player.start();
    for (const Built& built : built_levels(player.folders())) {
        SCOPED_TRACE(built.title);
        const std::optional<std::string> proof = read_file(proof_file(KESTRANE_PROOFS, built.title));
        ASSERT_TRUE(proof) << "a level without a proof";
        ride_career_level(*player, built.title);
        player.run(*proof);
        // The best result as the game itself saved it. Without a finish there is no file, and the
        // "0" put in its place wins neither kind of level.
        const std::string best = read_file(player.folders().documents / "Game_new" / built.title).value_or("0");
        // Checked before the thresholds are dereferenced below.
        ASSERT_TRUE(built.level.thresholds);
        EXPECT_TRUE(wins_gold(*built.level.thresholds, std::stod(best)))
            << "best " << best << ", gold " << built.level.thresholds->gold;
    }
}

TEST(CareerLevels, AskForMoreThanTheThrottleAndShareNoLayout) {
    test::TempFolders folders;
    int past_the_tutorial = 0, won_by_throttle = 0;
    std::set<std::string> layouts;
    for (const Built& built : built_levels(folders)) {
        // A level with nothing but the track, so two levels that differ only in their bombs, stars
        // or colours of the sky still count as one layout.
        Level track_only;
        track_only.track = built.level.track;
        EXPECT_TRUE(layouts.insert(format_level(track_only)).second) << built.title << " repeats a layout";
        // Stands after the layout check, so the first world is spared the throttle rule but not
        // the ban on repeated tracks.
        if (built.world->number == 1) continue;
        ++past_the_tutorial;
        const Outcome alone = ride_proof(built.level, throttle_alone());
        if (alone.finished && wins_gold(*built.level.thresholds, alone.result)) {
            ++won_by_throttle;
            std::printf("the throttle alone wins %s\n", built.title.c_str());
        }
    }
    // At most one level in five may be won this way: with 30 levels past the tutorial, 6 wins pass
    // and 7 do not. Multiplying avoids the rounding of a division.
    EXPECT_LE(won_by_throttle * 5, past_the_tutorial);
}

TEST(CareerLevels, AreWhatTheirTilesAndHintsPromise) {
    test::TempFolders folders;
    const std::set<std::string> trick_worlds{"Stunt Fest", "Stunt Challenge"};
    for (const Built& built : built_levels(folders)) {
        SCOPED_TRACE(built.title);
        const Level& level = built.level;
        // This icon is a marker and not a vehicle's number, so it is matched with the mode; any
        // other icon has to be the number of the level's vehicle.
        if (built.icon == kNoVehicleIcon) {
            EXPECT_EQ(level.mode, LevelMode::no_vehicle);
        } else {
            EXPECT_EQ(level.vehicle, built.icon);
        }
        // Tricks belong to these two worlds and to one level outside them. The mode and the
        // thresholds are each held to it, so a timed level with gold in points fails.
        const bool trick = trick_worlds.contains(std::string(built.world->name)) || built.title == "Triko";
        EXPECT_EQ(level.mode == LevelMode::trick, trick);
        EXPECT_EQ(is_trick(*level.thresholds), trick);
        const Thresholds& t = *level.thresholds;
        // The order turns with the kind: points fall from gold to bronze, times rise. Equal
        // neighbours fail in both.
        EXPECT_TRUE(trick ? t.gold > t.silver && t.silver > t.bronze : t.gold < t.silver && t.silver < t.bronze);
        // What each of these levels has to contain, worked out for the level at hand before its
        // title is looked up; titles that are not listed have nothing to prove here.
        const std::map<std::string, bool> hinted{{"Airbou", !level.low_gravity.empty()},
                                                 {"Rosta", !level.stars.empty()},
                                                 {"Clifato", !level.boosts.empty()},
                                                 {"Tree", !level.checkpoints.empty()}};
        if (const auto hint = hinted.find(built.title); hint != hinted.end()) {
            EXPECT_TRUE(hint->second) << "its hint shows what it lacks";
        }
    }
}

}  // namespace
}  // namespace kestrane::levels
