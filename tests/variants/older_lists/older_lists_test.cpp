/*
 * Tests how the older level lists turn text into rows and how their scenes page, resize and open a
 * level. The row tests call the parsers directly; the others run a simulated player whose network
 * is replaced by an HTTP stub. Answers, files and sign-in state are set before the scene is
 * entered, since entering is what loads the list. The stub also records the requested paths, which
 * lets a test prove that something was asked for once or not again.
 */
#include <gmock/gmock.h>

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/store/level_record.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"
#include "variants/older_lists/older_list.h"

namespace kestrane::variants {
namespace {

TEST(OlderRows, TheKeyRunsToTheSecondMarkAndKeepsAOneDigitVehicle) {
    // After the second mark the key takes in an underscore and one digit, no more: "_12x" gives
    // "_1" and vehicle 1. A slash stays in the name but is dropped from the key. Without marks the
    // whole text serves as name and key, and the vehicle is 0.
    const struct {
        std::string_view identifier;
        std::string name, author, key;
        int vehicle;
    } cases[] = {
        {"Hill=ann=_2", "Hill", "ann", "Hill=ann=_2", 2},
        {"Hill=ann=", "Hill", "ann", "Hill=ann=", 0},
        {"Hill=ann=_12x", "Hill", "ann", "Hill=ann=_1", 1},
        {"Hi/ll=ann=_3", "Hi/ll", "ann", "Hill=ann=_3", 3},
        {"noise", "noise", "", "noise", 0},
    };
    for (const auto& c : cases) {
        const OlderRow row = row_of(c.identifier);
        EXPECT_EQ(row.name, c.name) << c.identifier;
        EXPECT_EQ(row.author, c.author) << c.identifier;
        EXPECT_EQ(row.key, c.key) << c.identifier;
        EXPECT_EQ(row.vehicle, c.vehicle) << c.identifier;
    }
}

TEST(OlderRows, TheOwnListCountsOnlyTheLinesThatItHolds) {
    // The first line claims 3, but two entries follow, and the count is 2. The carriage return,
    // the blank line and the " x" after the first key must not disturb the rows.
    const OwnLevels own = parse_own_levels("3\r\n/Hill=ann=_2 x\n\n/Dip=ann=\n", true);
    ASSERT_EQ(own.count, 2);
    EXPECT_EQ(own.rows[0].name, "Hill");
    EXPECT_EQ(own.rows[1].key, "Dip=ann=");
    EXPECT_EQ(parse_own_levels("3\n/Hill=ann=\n", false).count, 0) << "nobody is signed in";

    // The text claims two billion levels and really holds about 699,000, as 4 << 20 bytes are
    // filled with six-byte lines. Neither number may push the count past kMostOwnLevels.
    std::string megabytes = "2000000000\n";
    while (megabytes.size() < (4 << 20)) megabytes += "/a=b=\n";
    EXPECT_EQ(parse_own_levels(megabytes, true).count, kMostOwnLevels);
}

class OlderLists : public testing::Test {
protected:
    OlderLists() {
        test::PlayerOptions options;
        // The hook has to be set before emplace, which receives the options; this is why player is
        // an optional filled in the constructor's body. Capturing this is fine because the player
        // is a member of the same fixture.
        options.driver.prepare = [this](Platform& platform) { stub = &test::HttpStub::install(platform.network); };
        player.emplace(options);
        player->start();
    }

    // The first star opens the optional and the second is the player's own operator, which yields
    // the Driver. It needs the optional to be filled.
    Driver& drive() { return **player; }
    OlderList& list() { return dynamic_cast<OlderList&>(*drive().platform().scenes.current()); }

    std::optional<test::Player> player;
    test::HttpStub* stub = nullptr;
};

TEST_F(OlderLists, SavedLevelsPageBySixAndOpenInTheRide) {
    const Path saved = player->folders().documents / "favorites";
    // Eight files are two more than a page of six holds, hence "1/2" here and a short second page.
    for (int i = 1; i <= 8; ++i) write_file(saved / fmt::format("Hill{}=ann=_1", i), "0\n1\n0\n0\n");
    drive().scene("selectlevelFavorites");
    drive().wait(1000);
    ASSERT_TRUE(list().page_complete());
    EXPECT_TRUE(player->sees("1/2"));
    EXPECT_EQ(drive().gWS().kolvoLevel, 8);

    drive().tap({770, 230});
    drive().wait(1000);
    EXPECT_EQ(drive().gWS().sdv, 6);
    EXPECT_TRUE(player->sees("2/2"));
    // With sdv at 6, the second picture is row 6 + 1 = 7 counted from zero, which is Hill8.
    drive().tap({400, 80});  // the page's second picture
    drive().wait(300);
    EXPECT_EQ(drive().where(), "game");
    EXPECT_EQ(drive().gWS().perexod, Perexod::favorites);
    EXPECT_EQ(drive().gWS().nLevel, "Hill8=ann=_1");
    EXPECT_TRUE(LevelRecord::exists(player->folders(), "Hill8=ann=_1"));
    // The whole vector is compared, so a second rate request, or one for another level, would fail
    // too.
    EXPECT_EQ(stub->paths("rate/"), std::vector<std::string>{"rate/Hill8=ann=_1"});
}

TEST_F(OlderLists, TheVersionLabelKeepsClearOfTheThirdTilesVehicleAtEveryWindowShape) {
    const Path saved = player->folders().documents / "favorites";
    // Each level ends in its own digit, so vehicle 3's picture occurs exactly once and icons[0]
    // below is the third tile's.
    for (int i = 1; i <= 3; ++i) write_file(saved / fmt::format("Hill{}=ann=_{}", i, i), "0\n1\n0\n0\n");
    drive().scene("selectlevelFavorites");
    for (const PixelSize window : {PixelSize{800, 480}, PixelSize{1024, 768}, PixelSize{1280, 720},
                                   PixelSize{1920, 1080}, PixelSize{2340, 1080}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        drive().resize(window);
        drive().wait(1000);
        const std::vector<Box> icons = player->picture_boxes("paper_v3.png");
        ASSERT_EQ(icons.size(), 1U);
        const std::vector<VisibleText> texts = drive().texts();
        const auto label = std::ranges::find(texts, std::string("beta v25"), &VisibleText::text);
        ASSERT_NE(label, texts.end());
        // Growing the label's box by 4 makes a near miss count as an overlap, so mere lack of
        // contact isn't enough.
        EXPECT_FALSE(label->box().grown(4).overlaps(icons[0])) << "a clear gap, also once scaled to the window";
        const Box view = drive().platform().stage.view();
        // Joining the view with a box inside it gives the view back; a label that stuck out would
        // enlarge the result.
        EXPECT_EQ(label->box().joined(view), view) << "and stays in sight";
    }
}

TEST_F(OlderLists, OwnLevelsComeFromTheServerAndOpenOnceTheirTextHasArrived) {
    // Both are set before the scene is entered, because the list request carries the nick as
    // n=ann.
    drive().gWS().login = true;
    drive().gWS().nick = "ann";
    stub->answer("g_my.php", "1\n/Dip=ann=_2\n");
    stub->answer("/lev/Dip", std::string(kNewLevelTemplate));
    stub->answer("rate/", "7");
    drive().scene("selectlevelMy");
    drive().wait(1500);
    EXPECT_EQ(stub->paths("g_my"), std::vector<std::string>{"g_my.php?n=ann"});
    EXPECT_TRUE(player->sees("by ann"));
    drive().tap({180, 80});
    drive().wait(500);
    EXPECT_EQ(drive().where(), "game");
    EXPECT_EQ(drive().gWS().perexod, Perexod::my);
    EXPECT_EQ(drive().gWS().rate, 7);
    EXPECT_EQ(read_file(drive().gWS().pathLevel), kNewLevelTemplate);
}

TEST_F(OlderLists, AResizedWindowShowsTheOwnLevelsPageAtOnceWithoutAskingAgain) {
    drive().gWS().login = true;
    drive().gWS().nick = "ann";
    std::string levels = "7\n";
    // Seven levels are one more than a page holds, so exactly one arrow picture is expected on the
    // first page.
    for (int number = 1; number <= 7; ++number) levels += fmt::format("/Hill{}=ann=_1\n", number);
    stub->answer("g_my.php", levels);
    drive().scene("selectlevelMy");
    drive().wait(1500);
    ASSERT_TRUE(list().page_complete());
    const auto shown = [this] {
        std::vector<std::string> texts;
        for (const VisibleText& text : drive().texts()) texts.push_back(text.text);
        return std::pair{texts, player->pictures("cn.png").size()};
    };
    const auto before = shown();
    ASSERT_EQ(before.second, 1U) << "the arrow to the second page";
    // Noted before the resize so that the same number afterwards proves no picture was requested
    // again.
    const std::size_t pictures_asked = stub->paths("/lev_im/").size();

    drive().resize({1024, 768});
    drive().wait(200);
    EXPECT_TRUE(list().page_complete()) << "Its buttons work at once.";
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(stub->paths("g_my").size(), 1U);
    EXPECT_EQ(stub->paths("/lev_im/").size(), pictures_asked);
}

TEST_F(OlderLists, ALevelDownloadingAcrossAResizeOpensOnceItComes) {
    drive().gWS().login = true;
    drive().gWS().nick = "ann";
    stub->answer("g_my.php", "1\n/Dip=ann=_2\n");
    stub->answer("/lev/Dip", std::string(kNewLevelTemplate));
    drive().scene("selectlevelMy");
    drive().wait(1500);
    // Held only once the list has loaded, so that the tapped level's text is the reply still
    // pending when the window changes.
    stub->holding = true;
    drive().tap({180, 80});
    drive().resize({1024, 768});
    drive().wait(300);
    EXPECT_TRUE(player->sees("loading..."));
    stub->holding = false;
    drive().wait(300);
    EXPECT_EQ(drive().where(), "game");
    EXPECT_EQ(read_file(drive().gWS().pathLevel), kNewLevelTemplate);
    // One request in all: the download begun before the resize is the one that opens the level.
    EXPECT_EQ(stub->paths("/lev/Dip").size(), 1U);
}

TEST_F(OlderLists, SignedOutTheOwnListIsEmptyAndItsButtonsWorkAtOnce) {
    // The server would offer a level here, so "no levels" must come from being signed out and not
    // from an empty answer.
    stub->answer("g_my.php", "4\n/Dip=ann=\n");
    drive().scene("selectlevelMy");
    drive().wait(300);
    EXPECT_TRUE(player->sees("no levels"));
    player->tap_text("all levels");
    drive().wait(300);
    EXPECT_NE(drive().where(), "selectlevelMy");
}

}  // namespace
}  // namespace kestrane::variants
