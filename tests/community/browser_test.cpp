/*
 * Checks the lists of community levels from the request for a page to the ride on a level. The
 * first tests call the functions that build addresses and decode replies directly, without a
 * player. Others drive a player against a running test server, and the scripted ones feed it
 * chosen replies, held back or broken at will. Those set the replies before they enter the scene,
 * because entering it sends the first request. The last test needs no server, since saved levels
 * are read from the player's own folder.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "community/browser/list_requests.h"
#include "community/scenes.h"
#include "community/time_attack/round.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "shell/store/subscriptions.h"
#include "shell/ui/dialog.h"
#include "tests/community/scripted.h"
#include "tests/support/server/test_server.h"

namespace kestrane::community {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kFirstTile{180, 160};
// The template alone counts as a broken level in the removal test below; this added line makes it
// one that can be ridden.
const std::string kLevelWithVehicle = std::string(kNewLevelTemplate) + "v 2";

// The window is 30 rows long and starts 12 rows before the anchor, but not below zero: anchor 18
// gives s=6, while anchor 6 would give -6 and gives s=0. The search text has its space turned into
// an underscore, and the followed names are each quoted and joined with commas.
TEST(LevelListRequests, NameTheListItsFilterAndTheWindow) {
    struct Case {
        SortBy list;
        int anchor;
        std::string_view address;
    };
    const Case cases[] = {
        {SortBy::newest, 0, "scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=30"},
        {SortBy::top, 18, "scr/get_lev_data_week.php?t=levels&c=likes&n=DESC&s=6&l=30"},
        {SortBy::search, 6, "scr/get_lev_data_find.php?t=levels&f=a_b&c=date&n=DESC&s=0&l=30"},
        {SortBy::followed, 0, "scr/get_lev_data_find_follower.php?t=levels&f='ann','bob'&c=date&n=DESC&s=0&l=30"},
    };
    GameState gWS;
    gWS.find = "a b";
    for (const Case& c : cases) {
        gWS.sort_by = c.list;
        EXPECT_EQ(window_request(gWS, {"ann", "bob"}, c.anchor).build("", {})->url, c.address);
    }
}

// The last argument tells which levels are already held. With 1 to 30 held, the turn to 2 needs
// nothing, and the turn to 3 asks around 36, a window that starts after row 24 and so reaches past
// 30. Going back with 43 and up held, anchor 24 gives the 30 rows after row 12, which end at 42,
// just below what is there.
TEST(LevelListRequests, FetchAheadOfATurnOnlyWhatIsMissing) {
    EXPECT_EQ(anchor_after_turn(1, 2, [](int level) { return level <= 30; }), std::nullopt);
    EXPECT_EQ(anchor_after_turn(2, 3, [](int level) { return level <= 30; }), 36);
    EXPECT_EQ(anchor_after_turn(10, 9, [](int level) { return level > 42; }), 24);
}

TEST(Browser, PagesThroughALongListAndComesBackFromARideToTheSamePage) {
    test::TestServer server({.starter_levels = 50});
    test::Player player({.device = "phone", .server = server.address()});
    player.start()->scene(kHubScene);
    player->frames(10);
    EXPECT_TRUE(player.sees("50"));
    player->tap({520, 236});
    player->frames(10);

    // Six turns from page 1 lead to page 7. At six levels a page, 50 levels fill nine pages, and
    // the first tile of page 7 is level 6 x 6 + 1 = 37.
    for (int turn = 0; turn < 6; ++turn) player.run("drag 500 230 300 230\nwait 600");
    EXPECT_TRUE(player.sees("7/9"));
    player->tap(kFirstTile);
    player->frames(5);
    ASSERT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().NomerLevel, 37);
    EXPECT_EQ(player->gWS().perexod, Perexod::online);
    const std::string title = player->gWS().level_title();

    player.run("scene selectlevelInet\nframes 10");
    EXPECT_TRUE(player.sees("7/9"));
    EXPECT_TRUE(player.sees(title));
    // This drag at height 390 goes from page 7 straight to page 1, where each drag at height 230
    // above turned a single page.
    player.run("drag 400 390 170 390\nframes 10");
    EXPECT_TRUE(player.sees("1/9"));
}

TEST(Browser, FindsByNameAndByFollowedAuthorWithTheKeysAlone) {
    test::TestServer server;
    server.player("ann").publish("Big_Hill");
    test::Player player({.server = server.address()});
    // Saved before the player starts, so the list of followed authors is there from the beginning.
    Subscriptions{{"ann"}}.save(player.folders());
    player.start().run("scene selectlevelInet\nframes 10\nkey f\nwait 200\ntype Bi\nkey enter\nwait 700");
    EXPECT_TRUE(player.sees("at least 3"));

    // The field still holds the "Bi" that was refused as too short, so typing "g H" completes it
    // to "Big H".
    player.run("key f\nwait 200\ntype g H\nkey enter\nwait 700");
    EXPECT_TRUE(player.sees("Big Hill"));
    EXPECT_FALSE(player.sees("Start01"));

    player.run("key q\nframes 5\nkey f\nframes 5");
    EXPECT_EQ(player->gWS().sort_by, SortBy::favorites);
    // The first press picks the followed author, the second opens her level. The identifier joins
    // name, author and an underscore with the row's third value.
    player.run("key space\nframes 5\nkey space\nframes 5");
    EXPECT_EQ(player->gWS().nLevel, "Big_Hill=ann=_1");
}

TEST(LevelListRequests, ARowWhoseLikesNoLevelCouldHaveMakesThePageMalformed) {
    // Both decoders get each value, since the lists and the race reply carry the same kind of row.
    // The values cover a negative, a fraction, numbers too large for an integer or too close to
    // zero, and other JSON types.
    for (const char* likes :
         {"-1", "1.5", "1e308", "-1e308", "99999999999999999999", "1e-320", "\"many\"", "true", "[]", "\"<html>\""}) {
        SCOPED_TRACE(likes);
        const std::string row = fmt::format(R"(["Hill", "ann", 2, {}])", likes);
        EXPECT_FALSE(decode_level_page(fmt::format(R"([2, ["Dale", "bob", 1, 3], {}, "0"])", row)));
        EXPECT_FALSE(decode_race_level(fmt::format(R"(["12:00:00", {}])", row)));
    }
    const std::optional<LevelPage> page =
        decode_level_page(R"([3, ["Dale", "bob", 1, "3"], ["Hill", "ann", 2], 7, "0"])");
    ASSERT_TRUE(page) << "a row without likes, or an entry that is no row, is no fault of the page";
    ASSERT_THAT(page->rows, testing::SizeIs(2));
    // Rows are keyed by their level number, counted from 1. Likes may come as a number or as a
    // string of digits, so "3" is read as 3, and a row without them has 0.
    EXPECT_EQ(page->rows.at(1).likes, 3);
    EXPECT_EQ(page->rows.at(2).likes, 0);
}

using ScriptedBrowser = Scripted;

TEST_F(ScriptedBrowser, AServerThatFailsOrTalksNonsenseLeadsBackToTheHubAtTheFourthTry) {
    // The body sent with status 500 is valid JSON, so it is the status that must make this try
    // fail.
    server->answer_in_turn("get_lev_data", {{}, {.status = 500, .body = "[0]"}, {.status = 200, .body = "<html>"}, {}});
    enter(kBrowserScene);
    player->wait(700);
    EXPECT_EQ(server->paths("get_lev_data").size(), 4U);
    EXPECT_EQ(player->where(), kHubScene);
    EXPECT_TRUE(player.sees("network"));

    // Numbers of levels that no server holds are nonsense too.
    server->answer_in_turn("get_lev_data", {{.status = 200, .body = R"([1e308, ["Hill", "ann", 2, 0], "0"])"},
                                            {.status = 200, .body = R"([-1, "0"])"},
                                            {.status = 200, .body = R"([1, ["Hill", "ann", 2, 0], "1e20"])"}});
    player->wait(2000);
    enter(kBrowserScene);
    player->wait(700);
    // The stub goes on counting from the first half: 4 requests there and 4 here.
    EXPECT_EQ(server->paths("get_lev_data").size(), 8U);
    EXPECT_EQ(player->where(), kHubScene);
    EXPECT_TRUE(player.sees("network"));

    // With the reply held back, escape must still lead out of the scene that waits for it.
    server->holding = true;
    enter(kBrowserScene);
    player->key("escape");
    EXPECT_EQ(player->where(), kHubScene);
}

TEST_F(ScriptedBrowser, NothingIsFetchedOrWrittenForAnUnsafeOrUnknownLevel) {
    server->answer("get_lev_data", R"([9, ["../../x", "ann", 1, 0], ["Next", "ann", "12", "100"], "0"])");
    enter(kBrowserScene);
    player.run("key space\nwait 600");
    EXPECT_TRUE(player.sees("Level not found"));
    player.run("key right\nkey space\nwait 600");
    EXPECT_TRUE(player.sees("update"));

    // The filter "/lev" matches both the levels under /lev/ and their pictures under /lev_im/.
    // Only the picture of the level with a harmless name was asked for, and no level file at all.
    EXPECT_THAT(server->paths("/lev"), ElementsAre(testing::StartsWith("/lev_im/Next.jpg")));
    EXPECT_THAT(list_folder(player.folders().documents / "records"), IsEmpty());
}

TEST_F(ScriptedBrowser, OffersToRemoveAnOwnLevelOnlyWhenItIsMissingOrBroken) {
    struct Case {
        int status;
        std::string text;
        std::vector<std::string> removal;
    };
    const Case cases[] = {
        {404, "", {"pl.php?n=Hill&u=ann&a=Hill=ann=_2&pass=unshelf", "gts/name.php?f=Hill&t=levels&pass=unshelf"}},
        {200,
         std::string(kNewLevelTemplate),
         {"/scr/del_lev_name.php?f=Hill&t=levels", "/del_lev.php?n=Hill&u=ann&a=Hill=ann=_2"}},
        {503, "busy", {}},
        // A portal's page on the way says nothing of the level.
        {200, "<html>Sign in</html>", {}},
    };
    player.run("set nick ann\nset login 1\nset sort_by own");
    for (const Case& c : cases) {
        // A new stub for each case starts with no answers and no recorded requests, so the paths
        // read below belong to this case alone.
        server = &test::HttpStub::install(player->platform().network);
        server->answer("get_lev_data", R"([1, ["Hill", "ann", 2, 0], "0"])");
        server->answer("/lev/", c.text, c.status);
        enter(kBrowserScene);
        player.run("key space\nwait 600");
        ASSERT_EQ(player->game().dialog.is_open(), !c.removal.empty()) << c.status;
        if (c.removal.empty()) continue;

        player.tap_text(player->game().language.get_text("delete_level_my_b2"));
        player->wait(200);
        const std::vector<std::string> sent = server->paths();
        // Only the last two requests are the removal; those before them fetched the list and the
        // level. The parentheses matter: braces would make a vector of two iterators.
        EXPECT_EQ(std::vector(sent.end() - 2, sent.end()), c.removal);
    }
    EXPECT_EQ(player->where(), kHubScene);
}

TEST_F(ScriptedBrowser, AnOwnLevelIsRiddenAsOwnOnlyBySignedInAuthor) {
    struct Case {
        std::string_view login, nick;
        Perexod perexod;
        std::string_view user_nick;
    };
    const Case cases[] = {
        {"1", "ann", Perexod::my, "eve"},
        {"0", "ann", Perexod::online, "ann"},  // a nick remembered from an earlier sign-in
        {"1", "bob", Perexod::online, "ann"},
    };
    server->answer("get_lev_data", R"([1, ["Hill", "ann", 2, 5], "0"])");
    server->answer("/lev/", kLevelWithVehicle);
    for (const Case& c : cases) {
        // The nick "eve" is a marker. It survives when the level is ridden as the player's own,
        // and gives way to the author's "ann" when it is ridden as someone else's.
        player.run(fmt::format("set login {}\nset nick {}\nset user_nick eve\nset sort_by featured", c.login, c.nick));
        enter(kBrowserScene);
        player.run("key space\nwait 300");
        ASSERT_EQ(player->where(), "game") << c.login << c.nick;
        EXPECT_EQ(player->gWS().perexod, c.perexod) << c.login << c.nick;
        EXPECT_EQ(player->gWS().user_nick, c.user_nick) << c.login << c.nick;
        EXPECT_EQ(player->gWS().lev_dat, kLevelWithVehicle);
    }
}

TEST_F(ScriptedBrowser, ALevelDownloadingAcrossAResizeOpensOnceItComes) {
    server->answer("get_lev_data", R"([1, ["Hill", "ann", 2, 5], "0"])");
    server->answer("/lev/", kLevelWithVehicle);
    enter(kBrowserScene);
    // Held only after the list has arrived, so that just the level's download is pending when the
    // window changes.
    server->holding = true;
    player->key("space");
    player->resize({1024, 768});
    player->wait(300);
    EXPECT_TRUE(player.sees("loading..."));
    server->holding = false;
    player->wait(300);
    ASSERT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().lev_dat, kLevelWithVehicle);
    // One request in all: the rebuilt scene takes over the download under way and does not start a
    // second.
    EXPECT_EQ(server->paths("/lev/").size(), 1U);
}

TEST(SavedLevels, AreRenamedWithoutLossAndRidden) {
    test::Player player({.device = "phone"});
    const Path folder = player.start().folders().documents / "favorites";
    for (const char* name : {"a b=bob=_2", "c d=bob=", "c_d=bob=", "a b.jpg"}) write_file(folder / name, name);

    player->scene(kSavedLevelsScene);
    // Spaces in names become underscores, in the picture's name too. "c d=bob=" keeps its space
    // because "c_d=bob=" already exists and renaming would overwrite it.
    EXPECT_THAT(list_folder(folder), ElementsAre("a_b.jpg", "a_b=bob=_2", "c d=bob=", "c_d=bob="));
    EXPECT_TRUE(player.sees("by bob"));
    player->tap(kFirstTile);
    EXPECT_EQ(player->where(), "game");
    // A saved level is ridden from the favorites folder itself, under its new name.
    EXPECT_EQ(player->gWS().pathLevel, folder / "a_b=bob=_2");
}

}  // namespace
}  // namespace kestrane::community
