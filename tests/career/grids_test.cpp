#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "shell/career_hand_over.h"
#include "shell/hud.h"
#include "shell/state/career_table.h"
#include "shell/store/level_record.h"
#include "shell/store/medal_file.h"
#include "tests/ride/tracks.h"
#include "tests/support/player/player.h"

namespace kestrane::career {
namespace {

void press(test::Player& player, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        player->wait(200);
        player->key(key);
    }
}

TEST(WorldGrid, AWorldOpensAtExactlyItsMedalPoints) {
    test::Player player({.device = "phone"});
    const Vec2 novice_cup{350, 155};
    MedalFile{.medal1 = 1, .medal2 = 1}.save(player.folders(), 1);
    player.start()->scene("selectlevelWorld");
    player->wait(200);
    EXPECT_TRUE(player.sees("5/18"));
    player->tap(novice_cup);
    player->wait(900);
    EXPECT_TRUE(player.sees("Win more medals"));

    // A medal of the last ride counts before its file knows of it.
    player->game().hud.add_medal_points(1);
    player->scene("selectlevelWorld");
    player->wait(200);
    player->tap(novice_cup);
    EXPECT_EQ(player->where(), "selectlevelGame");
    EXPECT_EQ(player->gWS().NomerWorld, 2);
    EXPECT_TRUE(player.sees("#7"));
}

// The tiers' names are the career's own words, the same on every screen.
TEST(WorldGrid, TiersAreNamedAsWrittenInEitherLanguage) {
    test::Player player({.driver = {.locale = "ru-RU"}});
    player.start()->scene("selectlevelWorld");
    player->wait(200);
    EXPECT_TRUE(player.sees("BEGINNER"));
    EXPECT_TRUE(player.sees("AMATEUR"));
}

TEST(WorldGrid, KeysReachTheLastWorldAndFindItAgainAfterEveryDetour) {
    test::Player player;
    // Every world but the last at gold, which opens the last.
    for (int world = 1; world < kWorldCount; ++world) {
        MedalFile{.medal1 = career_world(world)->level_count()}.save(player.folders(), world);
    }
    player.start()->scene("selectlevelWorld");
    for (int column = 1; column <= 13; ++column) press(player, {"right"});
    press(player, {"down", "down"});

    for (const auto& [key, scene] :
         {std::pair{"c", "customize"}, {"f", "selectAccount"}, {"space", "selectlevelGame"}}) {
        press(player, {key});
        EXPECT_EQ(player->where(), scene);
        press(player, {"escape"});
        ASSERT_EQ(player->where(), "selectlevelWorld");
    }
    EXPECT_EQ(player->gWS().NomerWorld, 24);
    EXPECT_DOUBLE_EQ(player->gWS().selectWorldSlideX, -1350);
}

class LevelGridTest : public testing::Test {
protected:
    /// Puts levels of the test's own in place of the shipped ones. The second world's fourth has no file.
    LevelGridTest() {
        player.start();
        use_test_levels();
        make_folder(folders().resources / "Game");
        Level level = ride::flat_level();
        level.thresholds = {10, 15, 20};
        for (const char* title : {"Africa", "Stairs", "Antarctica", "Schemix", "Quadri"}) {
            write_file(folders().resources / "Game" / title, format_level(level, LevelForm::career));
        }
        player->gWS().NameWorld = "Novice Cup";
        player->gWS().NomerWorld = 2;
    }

    Folders& folders() { return player->platform().folders; }
    /// Again after every start.
    void use_test_levels() { folders().resources = folders().temporary; }

    test::Player player;
};

TEST_F(LevelGridTest, RecountsTheWorldsMedalsFromTheBests) {
    MedalFile{5, 4, 4, 4}.save(folders(), 2);
    for (const auto& [title, best] : {std::pair{"Africa", 10.0}, {"Stairs", 12.3}, {"Antarctica", 21}, {"Sledo", 1}}) {
        CareerBest{best}.save(folders(), title, BestFormat::clock);
    }
    write_file(folders().documents / "Game_new/Schemix", "");

    player->scene("selectlevelGame");
    EXPECT_EQ(read_file(folders().documents / "complete2"), "5\n1\n1\n0\n");
    EXPECT_EQ(read_file(folders().documents / "Game_new/Slope"), "0");
    EXPECT_EQ(player->game().hud.medal_points(), 5);
    EXPECT_STREQ(player.sees("12.3").message(), "12.3");
}

TEST_F(LevelGridTest, OpensNoFurtherThanTheLevelAfterTheLastOneFinished) {
    MedalFile{.OpenLev = 6}.save(folders(), 2);
    player->scene("selectlevelGame");
    press(player, {"right", "right", "right", "right", "space"});
    player->wait(900);
    EXPECT_TRUE(player.sees("Finish the level before"));

    press(player, {"left", "space"});
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().NomerLevel, 7);
    EXPECT_EQ(player->gWS().kolvoLevel, 12);
    EXPECT_EQ(player->gWS().pathLevel, folders().resources / "Game/Quadri");
}

TEST_F(LevelGridTest, TheWorldGridReadsTheMedalFilesAsTheyStandAndOnlyTheLevelGridRecountsThem) {
    // A file that its bests would not make: the Tutorial has no best at all.
    MedalFile{.OpenLev = 5, .medal1 = 1, .medal2 = 1, .medal3 = 1}.save(folders(), 1);
    const std::string preset = read_file(folders().documents / "complete1").value();
    player->gWS().NomerWorld = 1;  // as after start-up
    for (int visit = 0; visit < 2; ++visit) {
        player->scene("selectlevelWorld");
        player->wait(200);
        EXPECT_TRUE(player.sees("6/18"));
        EXPECT_EQ(read_file(folders().documents / "complete1"), preset);
    }

    // Its last level, finished with silver and left by Next, which leads to the world grid past the level grid: the
    // world shows its points as of the last visit to its level grid.
    Level level = ride::flat_level();
    level.finish->x = 1200;
    level.thresholds = Thresholds{.gold = 3, .silver = 4, .bronze = 6};
    const CareerWorld& tutorial = *career_world(1);
    write_file(folders().resources / "Game" / tutorial.levels[5].title, format_level(level, LevelForm::career));
    hand_over_career_level(player->game(), tutorial, 6);
    player->scene("game");
    player.run("frames 90\nkeydown up\nwait 5000\nkeyup up\nwait 8000");
    player.tap_picture(player->game().language.get_btn("next.png"));
    player->frames(60);
    ASSERT_EQ(player->where(), "selectlevelWorld");
    EXPECT_EQ(read_file(folders().documents / "complete1"), "6\n1\n1\n1\n");
    EXPECT_TRUE(player.sees("6/18"));

    player->scene("selectlevelGame");
    EXPECT_EQ(read_file(folders().documents / "complete1"), "6\n0\n1\n0\n");
    player->scene("selectlevelWorld");
    player->wait(200);
    EXPECT_TRUE(player.sees("2/18"));
}

TEST_F(LevelGridTest, AWorldsLevelGridCountsTheMedalsOfItsRidesForGood) {
    // Two golds of the Tutorial were counted when its grid was last shown.
    const std::string level = read_file(folders().resources / "Game/Africa").value();
    for (const char* title : {"Tutorial 1", "Tutorial 2"}) write_file(folders().resources / "Game" / title, level);
    MedalFile{.OpenLev = 2, .medal1 = 2}.save(folders(), 1);
    // Then the rides raised the Novice Cup's progress but, without its level grid, counted nothing.
    MedalFile{.OpenLev = 12}.save(folders(), 2);
    for (const char* title : {"Tutorial 1", "Tutorial 2", "Africa", "Stairs", "Antarctica", "Schemix", "Quadri"}) {
        CareerBest{9.5}.save(folders(), title, BestFormat::clock);
    }
    player->scene("selectlevelWorld");
    EXPECT_EQ(read_file(folders().documents / "complete2"), "12\n0\n0\n0\n");
    EXPECT_EQ(player->game().hud.medal_points(), 6);

    player->gWS().NameWorld = career_world(2)->name;
    player->scene("selectlevelGame");
    EXPECT_EQ(read_file(folders().documents / "complete2"), "12\n5\n0\n0\n");
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "coming from the level grid");
        if (restarted) {
            player.start();
            use_test_levels();
        }
        player->scene("selectlevelWorld");
        player->wait(200);
        EXPECT_EQ(player->game().hud.medal_points(), 21);
        EXPECT_TRUE(player.sees("15/36"));
        EXPECT_TRUE(player.sees("0/18")) << "Moto Trial opens at 20 points";
    }
}

TEST(Credits, RollOnABareScreenCannotBeSkippedAndEndOnTheWorldGrid) {
    test::Player player;
    // As the last level's results leave it for a signed-in player.
    player.start()->game().hud.show_experience_at({});
    player->scene("GameEnd");
    player->wait(500);
    EXPECT_FALSE(player->game().playerGroup->is_shown());
    EXPECT_FALSE(player->game().playerGroupOffline->is_shown());
    player.run("key escape\ntap 400 240\nwait 25500");
    EXPECT_EQ(player->where(), "GameEnd");
    player->wait(800);
    EXPECT_EQ(player->where(), "selectlevelWorld");
}

}  // namespace
}  // namespace kestrane::career
