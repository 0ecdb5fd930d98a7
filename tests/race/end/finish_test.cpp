/*
 * Rides short levels to the finish and checks what is shown, paid and saved there, and then works
 * the end and pause menus by keys and touch. The tests start a whole game in folders of its own,
 * hold the throttle through the level and wait in game time until the end menu is up. Results are
 * read back from the screen, from the game state and from the files on disk. The bicycle's time of
 * 3.287 seconds is the same in each full-throttle ride, so the expected texts and medals can be
 * exact.
 */
#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "shell/hud.h"
#include "shell/store/level_record.h"
#include "shell/store/medal_file.h"
#include "tests/race/end/end_fixture.h"

namespace kestrane::race {
namespace {

using ride::Menu;

TEST(Finish, PaysTheCareerMedalsOnceIsRacedAgainstItsGhostReplayedAndLeadsOn) {
    test::Player player;
    player.start();
    const double money = player->gWS().money;
    enter_career(player);
    ride_to_finish(player);
    player->wait(8000);
    EXPECT_TRUE(player.sees("Silver Achieved!"));
    EXPECT_TRUE(player.sees("3.287"));
    // The level's limits are 3, 4 and 6 seconds, so 3.287 is a silver, which pays 50.
    EXPECT_EQ(player->gWS().money, money + 50);
    EXPECT_EQ(MedalFile::load(player.folders(), 1).OpenLev, 1);
    EXPECT_EQ(CareerBest::load(player.folders(), "Tutorial 1").best, kShortLevelTime);
    EXPECT_EQ(ride_of(player).menu(), Menu::finished);

    // Against its own ghost, the same run again earns nothing more and shows no difference.
    player.run("key r\nframes 30");
    // The best run saved at the first finish now rides along as the ghost.
    EXPECT_FALSE(ride_of(player).layers.ghostGroup->children().empty());
    ride_to_finish(player);
    player->wait(8000);
    EXPECT_EQ(player->gWS().money, money + 50);
    EXPECT_FALSE(player.sees("+0.000"));
    EXPECT_EQ(ride_of(player).menu(), Menu::finished);

    player.run("key p\nwait 8000");
    EXPECT_TRUE(player->gWS().replay);
    // Compared exactly: the replay has to reproduce the ride, not come near it. It must not pay
    // again either.
    EXPECT_EQ(ride_of(player).simulation.result(), kShortLevelTime);
    EXPECT_EQ(player->gWS().money, money + 50);

    player.run("key space\nframes 60");  // Next is the first entry.
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().NomerLevel, 2);
    EXPECT_EQ(player->gWS().nLevel, "Tutorial 2");
    // The second level has no best yet, and the one just ridden must not carry over to it.
    EXPECT_EQ(player->gWS().best, 0);
    EXPECT_FALSE(player->gWS().replay);
}

TEST(Finish, RaisesItsWorldsProgressAndLeavesTheMedalCountsToTheLevelGrid) {
    test::Player player;
    player.start();
    ASSERT_EQ(read_file(player.folders().documents / "complete1"), "0\n0\n0\n0\n");
    Level gold = short_level();
    gold.thresholds->gold = 3.5;
    enter_career(player, 1, gold);
    ride_to_finish(player);
    player->wait(8000);
    EXPECT_TRUE(player.sees("Gold Achieved!"));
    // The first number is the progress and the second counts gold medals. The finish raises the
    // progress alone; the gold is counted once the level grid opens.
    EXPECT_EQ(read_file(player.folders().documents / "complete1"), "1\n0\n0\n0\n");
    EXPECT_EQ(player->game().hud.medal_points(), 3) << "the head-up display carries the new medals";

    // The game closed on the end menu: the next start sums the files as they stand, until the world's level grid
    // counts the best.
    player.start();
    // The display's 3 points were held in memory only. A new start adds up the files, where no
    // medal is counted yet.
    EXPECT_EQ(player->game().hud.medal_points(), 0);
    player->gWS().NomerWorld = 1;
    player->scene("selectlevelGame");
    EXPECT_EQ(read_file(player.folders().documents / "complete1"), "1\n1\n0\n0\n");
    EXPECT_EQ(player->game().hud.medal_points(), 3);
}

TEST(Finish, ASlowerRunShowsItsDifferenceAndKeepsTheBest) {
    test::Player player;
    player.start();
    enter_career(player);
    ride_to_finish(player);
    // Lifting the throttle for 800 ms in mid-ride costs the time that the test then looks for.
    player.run(
        "wait 8000\nkey r\nframes 30\nkeydown up\nwait 1500\nkeyup up\nwait 800\nkeydown up\nwait 4000\nkeyup up");
    player->wait(6000);
    const auto texts = player->texts();
    // A difference has both a leading plus and a decimal point, which tells it from other texts
    // that begin with a plus.
    const auto delta = std::find_if(texts.begin(), texts.end(), [](const auto& shown) {
        return shown.text.starts_with("+") && shown.text.find('.') != std::string::npos;
    });
    ASSERT_NE(delta, texts.end());
    EXPECT_GT(std::stod(delta->text), 0.3);
    EXPECT_TRUE(player.sees("best: 3.287"));
    EXPECT_EQ(player->gWS().best, kShortLevelTime);
}

TEST(Finish, ABestThatCannotBeSavedSaysSoOnScreenInEitherLanguage) {
    const std::pair<const char*, const char*> kNotices[] = {{"en-US", "Could not save your progress!"},
                                                            {"ru-RU", "Не удалось сохранить прогресс!"}};
    for (const auto& [locale, notice] : kNotices) {
        test::Player player({.driver = {.locale = locale}});
        player.start();
        // A folder in the best's place can be neither read nor replaced.
        make_folder(player.folders().documents / "Game_new" / "Tutorial 1" / "in a folder");
        enter_career(player);
        player->wait(2500);
        ASSERT_FALSE(player.sees(notice)) << "Only the finish saves.";
        player->key_down("up");
        bool told = false;
        // Looks after every frame, so a notice that goes away again still counts. The 360 frames
        // are six seconds, enough for a ride of 3.287.
        for (int frame = 0; frame < 360 && !told; ++frame) {
            player->frames(1);
            told = player.sees(notice);
        }
        player.run("keyup up\nwait 8000");
        EXPECT_TRUE(told) << locale;
        EXPECT_EQ(ride_of(player).menu(), Menu::finished) << "The game goes on.";
        // A best that cannot be read loads as 0, the same as none.
        EXPECT_EQ(CareerBest::load(player.folders(), "Tutorial 1").best, 0);
    }
}

// Whether or not a rank panel follows: own levels upload nothing.
TEST(Finish, SignedOutTheResultSitsEightyPointsLowerOnEveryKindOfLevel) {
    // Rides one level in a game of its own and returns the centres of the headline, the time and
    // the best, in that order.
    const auto result_place = [](Perexod kind, bool signed_in) {
        test::Player player;
        player.start();
        test::HttpStub::install(player->platform().network);
        player->gWS().login = signed_in;
        player->gWS().nick = signed_in ? "ann" : "empty";
        if (kind == Perexod::playlevels) {
            enter_career(player);
        } else {
            enter_as(player, kind);
        }
        ride_to_finish(player);
        player->wait(1500);
        std::vector<Vec2> places;
        // Only career levels have medals; the other kinds are simply won.
        const std::string_view headline = kind == Perexod::playlevels ? "Silver Achieved!" : "You Win!";
        for (const std::string_view text : {headline, std::string_view("3.287"), std::string_view("best: 3.287")}) {
            const std::vector<VisibleText> texts = player->texts();
            const auto found = std::ranges::find(texts, text, &VisibleText::text);
            EXPECT_NE(found, texts.end()) << text;
            // A missing text still takes its place in the list, so the three entries stay
            // comparable one by one and the failure above names the text.
            places.push_back(found == texts.end() ? Vec2{} : found->centre);
        }
        return places;
    };
    for (const Perexod kind : {Perexod::playlevels, Perexod::userlevels, Perexod::online, Perexod::my}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::vector<Vec2> signed_in = result_place(kind, true), signed_out = result_place(kind, false);
        ASSERT_EQ(signed_in.size(), signed_out.size());
        EXPECT_EQ(signed_in[0].y, 56) << "the headline";
        // The y axis points down, so the headline goes from 56 to 136 and the others move by as
        // much.
        for (std::size_t i = 0; i < signed_in.size(); ++i) EXPECT_EQ(signed_out[i], signed_in[i] + Vec2(0, 80));
    }
}

TEST(Menus, ArePausedResumedAndQuitByKeysOnADesktop) {
    test::Player player;
    player.start();
    enter_career(player);
    player.run("keydown up\nwait 1000\nkeyup up\nkey escape\nframes 5");
    EXPECT_EQ(ride_of(player).menu(), Menu::pause);
    EXPECT_TRUE(player.sees("select"));
    player.run("key escape\nwait 400");
    EXPECT_EQ(ride_of(player).menu(), Menu::none);
    // Escape opens the menu again, and three steps down lead to the entry that leaves for the
    // level selection.
    player.run("key escape\nframes 5\nkey down\nkey down\nkey down\nkey space\nframes 60");
    EXPECT_EQ(player->where(), "selectlevelGame");
}

TEST(Menus, AreWorkedByTouchOnAPhone) {
    test::Player player({.device = "phone"});
    player.start();
    enter_career(player);
    ride_of(player).pause();
    player->frames(60);  // The buttons slide in.
    player->tap({638, 299});
    player->frames(5);
    EXPECT_EQ(ride_of(player).menu(), Menu::none);
    player->wait(400);
    ride_of(player).pause();
    player->frames(60);
    // The same column as the button that resumed, 124 points further down: this one leaves the
    // level.
    player->tap({638, 423});
    player->frames(60);
    EXPECT_EQ(player->where(), "selectlevelGame");
}

/// Whether every opaque pixel of each shown copy of the picture lies on the screen.
testing::AssertionResult drawn_within_view(test::Player& player, std::string_view name) {
    // Finds the part of the picture that is drawn at all, then places that part in each shown
    // copy's box. With no copy on screen it succeeds, so the caller has to check first that the
    // picture is there.
    const Bitmap pixels = player->platform().stage.pictures().get(name)->pixels();
    // Left lies right of right, so the width is negative and marks the box as still empty. The
    // first drawn pixel replaces it; joining with it would be wrong.
    Box drawn{1, 1, 0, 0};  // as fractions of the picture
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Any pixel that is not fully transparent counts, faint edges included.
            if (pixels.at(x, y).a == 0) continue;
            const Box pixel = Box::between({x * 1.0 / pixels.width, y * 1.0 / pixels.height},
                                           {(x + 1.0) / pixels.width, (y + 1.0) / pixels.height});
            drawn = drawn.width() < 0 ? pixel : drawn.joined(pixel);
        }
    }
    const Box& view = player->platform().stage.view();
    for (const Box& box : player.picture_boxes(name)) {
        // If drawn pixels reach from 0.1 to 0.9 of the width, a copy 50 wide with its left at 20
        // is drawn from 25 to 65.
        const Box on_screen{box.left + drawn.left * box.width(), box.top + drawn.top * box.height(),
                            box.left + drawn.right * box.width(), box.top + drawn.bottom * box.height()};
        // Clipping changes a box only if some of it lies outside the view.
        if (on_screen.clipped(view) != on_screen) {
            return testing::AssertionFailure() << name << " is drawn from " << on_screen.left << ", " << on_screen.top
                                               << " to " << on_screen.right << ", " << on_screen.bottom;
        }
    }
    return testing::AssertionSuccess();
}

TEST(Menus, TheLeaderboardIconStandsInTheBottomLeftCornerOfWhatIsVisible) {
    struct Case {
        std::string device;
        PixelSize size;
        Vec2 place;
    };
    // At 960 by 480 the view is 80 points wider on each side than 800, so its left edge is at -80
    // and the icon at -60.
    const Case cases[] = {
        {"phone", {800, 480}, {20, 440}},
        {"phone", {960, 480}, {-60, 440}},  // 20 points from the edge of a wider screen
        {"desktop", {800, 480}, {20, 422}},
        {"tablet", {1024, 768}, {70, 500}},  // 4:3, which shows more below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device + " " + std::to_string(c.size.width));
        test::Player player({.device = c.device, .driver = {.size = c.size}});
        player.start();
        enter_career(player);
        ride_of(player).pause();
        player->frames(60);
        EXPECT_THAT(player.pictures("lader.png"), testing::ElementsAre(c.place));
        EXPECT_TRUE(drawn_within_view(player, "lader.png"));
    }
}

TEST(Menus, AnOwnLevelGoesOnToTheNextOfTheListAndOpensTheEditor) {
    test::Player player;
    player.start();
    enter_as(player, Perexod::userlevels);
    player->gWS().kolvoLevel = 2;
    player->gWS().NameLev[2] = "Dale";
    write_file(player.folders().documents / "userlevels" / "Dale", format_level(short_level()));
    // The first entry used a list of one level. The scene is entered again so that the ride knows
    // of "Dale".
    player->scene(ride::kGameScene);
    player->frames(90);
    ride_to_finish(player);
    player->wait(2000);
    ASSERT_EQ(ride_of(player).menu(), Menu::finished);
    player.run("key space\nframes 60");
    EXPECT_EQ(player->gWS().nLevel, "Dale");
    EXPECT_EQ(player->gWS().pathLevel, player.folders().documents / "userlevels" / "Dale");
    // Finishing an own level must not open career levels.
    EXPECT_EQ(MedalFile::load(player.folders(), 1).OpenLev, 0);

    // Here P is pressed during a ride of an own level and opens the editor; in the career's end
    // menu it starts the replay.
    player.run("frames 20\nkeydown up\nframes 20\nkeyup up\nkey p\nframes 60");
    EXPECT_EQ(player->where(), "editor");
    EXPECT_EQ(player->gWS().perexod, Perexod::editor);
}

}  // namespace
}  // namespace kestrane::race
