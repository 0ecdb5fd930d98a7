/*
 * Checks what a finished ride exchanges with the server: uploaded times, rank tables,
 * leaderboards, experience, likes and downloads. Some tests use a working test server, some a stub
 * with scripted replies and some a server that sends damaged pages. After the ride they wait until
 * the boards are up and compare the shown texts, the requests and the stored files. A reply that
 * makes no sense must leave the player's own results as they were, and whatever text is shown must
 * keep to its place.
 */
#include <gmock/gmock.h>

#include <ranges>
#include <regex>

#include "platform/files/number_text.h"
#include "shell/store/account_file.h"
#include "shell/store/level_record.h"
#include "tests/race/end/end_fixture.h"
#include "tests/support/hostile_server.h"
#include "tests/support/http_stub.h"
#include "tests/support/server/test_client.h"
#include "tests/support/server/test_server.h"

namespace kestrane::race {
namespace {

using ride::Menu;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Records, ASignedInTimeIsRankedAndEarnsExperienceAndWithoutTheServerTheBestStays) {
    test::TestServer server;
    server.player("ann");
    test::Player player({.server = server.address()});
    // Saved before the start, because the game takes its nick from this file as it starts.
    AccountFile{"ann", test::kTestPassword}.save(player.folders());
    player.start();
    player->gWS().login = true;
    ASSERT_EQ(player->gWS().nick, "ann");
    const double experience = player->gWS().score;

    enter_career(player);
    ride_to_finish(player);
    player->wait(9000);
    EXPECT_TRUE(player.sees("#1 of 1"));
    // A first completion at rank 1: 5 + 10 + 20 + 50, granted twice.
    EXPECT_EQ(player->gWS().score, experience + 170);
    // Asked for by a visitor of its own, so this reads what the server stored and not what the
    // game believes. Spaces in a level's name become underscores.
    EXPECT_THAT(server.visitor().post("scr/get_highscores.php?l=Tutorial_1&b=game_rec&s=ASC").body, HasSubstr("ann"));
    EXPECT_EQ(server.visitor().post("scr/get_global_score.php?n=ann&").body, format_number(player->gWS().score));

    server.stop();
    player.run("key r\nframes 30");
    ride_to_finish(player);
    player->wait(9000);
    EXPECT_TRUE(player.sees("#* of *****"));
    // Without the server the ride still ends as usual, but it grants nothing and the placeholders
    // stay.
    EXPECT_EQ(player->gWS().score, experience + 170);
    EXPECT_EQ(CareerBest::load(player.folders(), "Tutorial 1").best, kShortLevelTime);
    player.run("key down\nkey down\nkey space\nframes 60");
    EXPECT_EQ(player->where(), "selectlevelGame");
}

using StubbedRecords = SignedIn;

// The tests on the stub need a suite name of their own, since GoogleTest does not allow TEST and
// TEST_F in one suite.
TEST_F(StubbedRecords, NonsenseGrantsNothingAndFourLostUploadsLeaveDashes) {
    stub->answer("add_time", "<html>busy</html>");
    stub->answer("get_table", R"([["bob", 3.1, 1, 2, "0"], ["ann", "3.287", 2, 2, "1"]])");
    enter_career(player);
    ride_to_finish(player);
    player->wait(9000);
    EXPECT_TRUE(player.sees("#2 of 2"));
    // The ranks come from the table and are shown, but experience depends on the reply to the
    // upload, and a page of HTML is no such reply.
    EXPECT_THAT(stub->paths("add_global_score"), IsEmpty());
    EXPECT_THAT(stub->paths("get_table"),
                testing::ElementsAre("/scr/get_table.php?l=Tutorial_1&n=ann&b=game_rec&s=ASC"));

    stub->fail("add_time");
    player.run("key r\nframes 30");
    ride_to_finish(player);
    player->wait(4000);
    // One upload from the first ride and four attempts in the second, as the stub keeps its
    // requests from ride to ride.
    EXPECT_THAT(stub->paths("add_time"), SizeIs(1 + 4));
    EXPECT_TRUE(player.sees("#* of *****"));
    EXPECT_EQ(ride_of(player).menu(), Menu::finished);
}

TEST_F(StubbedRecords, AHugeNickIsCutToItsColumn) {
    const std::string huge(201'000, 'W');
    stub->answer("get_table", fmt::format(R"([["{}", 3.1, 1, 2, "0"], ["ann", "3.287", 2, 2, "1"]])", huge));
    enter_career(player);
    ride_to_finish(player);
    player->wait(9000);
    ASSERT_TRUE(player.sees("#2 of 2"));
    const auto texts = player->texts();
    const auto nick =
        std::find_if(texts.begin(), texts.end(), [](const VisibleText& text) { return text.text.starts_with("WWW"); });
    ASSERT_NE(nick, texts.end());
    // Both limits are needed: few characters, so the 201,000 are not kept in the text, and a width
    // that fits the column.
    EXPECT_LT(nick->text.size(), 20U);
    EXPECT_LE(nick->size.x, 110);
}

TEST(Records, TheRankSummaryIsInThePlayersLanguage) {
    test::Player player({.driver = {.locale = "ru-RU"}});
    player.start();
    test::HttpStub& stub = test::HttpStub::install(player->platform().network);
    player->gWS().login = true;
    player->gWS().nick = "ann";
    stub.answer("get_table", R"([["bob", 3.1, 1, 2, "0"], ["ann", "3.287", 2, 2, "1"]])");
    enter_career(player);
    ride_to_finish(player);
    player->wait(9000);
    EXPECT_TRUE(player.sees("#2 из 2"));

    stub.fail("add_time");
    player.run("key r\nframes 30");
    ride_to_finish(player);
    player->wait(4000);
    EXPECT_TRUE(player.sees("#* из *****"));
}

/// Whether two texts' boxes share more than an edge.
bool overlap(const VisibleText& a, const VisibleText& b) {
    // Boxes overlap if their centres are closer than half the sum of their sizes, on both axes.
    // Widths of 40 and 60 with centres 50 apart only touch, and the 0.01 keeps rounding from
    // turning that into an overlap.
    const Vec2 apart = a.centre - b.centre;
    return std::abs(apart.x) * 2 < a.size.x + b.size.x - 0.01 && std::abs(apart.y) * 2 < a.size.y + b.size.y - 0.01;
}

TEST(Records, TheEarnedExperienceReadsOnToItsAmountAndOverlapsNothingOnEveryScreen) {
    for (const char* device : {"desktop", "phone"}) {
        for (const auto& [locale, first_tier, reading] :
             {std::tuple{"en-GB", "level completed", "level completed + Top 100 + Top 10 + Top 3 = xp + 85 x2"},
              {"ru-RU", "уровень пройден", "уровень пройден + Топ 100 + Топ 10 + Топ 3 = xp + 85 x2"}}) {
            const std::string screen = std::string(device) + " " + locale;
            test::Player player({.device = device, .driver = {.locale = locale}});
            player.start();
            test::HttpStub& stub = test::HttpStub::install(player->platform().network);
            player->gWS().login = true;
            player->gWS().nick = "ann";
            // A plain number is a valid reply to the upload, so this time the experience is
            // granted: 5 + 10 + 20 + 50 = 85, doubled.
            stub.answer("add_time", "0");
            stub.answer("get_table", R"([["ann", "3.287", 1, 1, "0"]])");
            enter_career(player);
            ride_to_finish(player);
            player->wait(9000);

            const std::vector<VisibleText> texts = player->texts();
            const auto first =
                std::ranges::find_if(texts, [&](const auto& t) { return t.text.starts_with(first_tier); });
            const auto times = std::ranges::find(texts, "x2", &VisibleText::text);
            ASSERT_NE(first, texts.end()) << screen;
            ASSERT_NE(times, texts.end()) << screen;
            std::vector<VisibleText> experience;
            // Takes what lies between the line of the first tier and that of "x2". The margin of
            // one point keeps in texts on those two lines whose centres differ slightly.
            std::ranges::copy_if(texts, std::back_inserter(experience), [&](const VisibleText& text) {
                return text.centre.y > first->centre.y - 1 && text.centre.y < times->centre.y + 1;
            });
            // Sorts into reading order, by line and then from left to right. Rounding puts texts
            // whose heights differ by a fraction on one line.
            std::ranges::sort(experience, {}, [](const VisibleText& text) {
                return std::pair{std::round(text.centre.y), text.centre.x};
            });
            std::string read;
            for (const VisibleText& text : experience) read += (read.empty() ? "" : " ") + text.text;
            // The texts may bring spaces of their own, so runs of spaces are reduced to one before
            // comparing.
            EXPECT_EQ(std::regex_replace(read, std::regex(" +"), " "), reading) << screen;
            for (const VisibleText& text : experience) {
                for (const VisibleText& other : texts) {
                    // Both lists are copies, so a text is known again by its words and place.
                    // Without this each one would overlap itself.
                    const bool itself =
                        other.text == text.text && other.centre.x == text.centre.x && other.centre.y == text.centre.y;
                    EXPECT_FALSE(!itself && overlap(text, other))
                        << screen << ": " << text.text << " on " << other.text;
                }
            }
        }
    }
}

TEST_F(StubbedRecords, ACareerTimeThatMissesBronzeIsUploadedButShowsNoRanks) {
    stub->answer("add_time", "0");
    stub->answer("get_table", R"([["ann", "3.287", 1, 1, "0"]])");
    Level slow = short_level();
    // 3.287 misses the bronze limit of 3, so the ride is finished without a medal.
    slow.thresholds = Thresholds{.gold = 1, .silver = 2, .bronze = 3};
    enter_career(player, 1, slow);
    ride_to_finish(player);
    player->wait(9000);
    EXPECT_EQ(ride_of(player).menu(), Menu::finished);
    EXPECT_TRUE(player.sees("3.287"));
    // The table was asked for after the upload, so its absence on screen is a choice of the panel
    // and not a missing reply.
    EXPECT_THAT(stub->paths("get_table"), SizeIs(1));
    EXPECT_FALSE(player.sees("#1 of 1"));
    EXPECT_FALSE(player.sees(player->game().language.get_text("level completed")));

    // At bronze exactly the same reply is shown, with its experience.
    slow.thresholds->bronze = kShortLevelTime;
    enter_career(player, 1, slow);
    ride_to_finish(player);
    player->wait(9000);
    EXPECT_TRUE(player.sees("#1 of 1"));
    EXPECT_TRUE(player.sees(player->game().language.get_text("level completed")));
}

TEST_F(StubbedRecords, TheLeaderboardBarsTheRestartKeyUntilItIsClosed) {
    stub->answer("get_highscores", R"([["bob", 2.5, "1"], ["ann", 3.287, "0"]])");
    enter_career(player);
    ride_to_finish(player);
    stub->online = false;
    player.run("wait 8000\nkey c\nframes 30");
    // A board that could not be loaded must not leave the menu barred.
    EXPECT_FALSE(ride_of(player).menuBusy);
    EXPECT_TRUE(player.sees("No connection"));

    stub->online = true;
    player.run("wait 3000\nkey c\nframes 5");
    ASSERT_TRUE(ride_of(player).menuBusy);
    EXPECT_TRUE(player.sees("bob"));
    EXPECT_THAT(stub->paths("get_highscores"),
                testing::ElementsAre("/scr/get_highscores.php?l=Tutorial_1&b=game_rec&s=ASC"));
    // Either key would leave this menu, R by restarting and space by going on to level 2, so both
    // checks below are needed.
    player.run("key r\nframes 30\nkey space\nframes 30");
    EXPECT_EQ(ride_of(player).menu(), Menu::finished);
    EXPECT_EQ(player->gWS().NomerLevel, 1);

    // Escape closes the board alone; the end menu under it stays and takes keys again.
    player.run("key escape\nframes 5");
    EXPECT_FALSE(ride_of(player).menuBusy);
    EXPECT_FALSE(player.sees("bob"));
    EXPECT_EQ(ride_of(player).menu(), Menu::finished);
    player.run("key r\nframes 30");
    EXPECT_EQ(ride_of(player).menu(), Menu::none);
}

TEST(Records, ADownloadAnsweredByAPortalKeepsTheStoredLevelByteForByte) {
    using Reply = test::HostileServer::Reply;
    constexpr char kPortal[] = "<html><form action=/portal>Sign in to the Wi-Fi</form></html>";
    // The second route matches any path with "lev" in it, so it answers for the level and for its
    // picture.
    const test::HostileServer server({{.fragment = "get_ver", .reply = Reply::page, .body = "[1800000000, 1]"},
                                      {.fragment = "lev", .reply = Reply::page, .body = kPortal}});
    test::Player player({.server = server.address()});
    player.start();
    enter_as(player, Perexod::my);
    const Path folder = player.folders().documents / "userlevels";
    write_file(folder / "Hills.jpg", test::grey_picture());
    const std::string level = read_file(folder / "Hills").value();

    player.run("key escape\nframes 5\nkey d\nwait 600");
    player.tap_text("download");
    player->wait(1000);
    // Both requests were made, so the files below were kept in spite of replies and not for want
    // of them.
    EXPECT_EQ(server.paths("lev").size(), 2U);
    EXPECT_EQ(read_file(folder / "Hills"), level);
    EXPECT_EQ(read_file(folder / "Hills.jpg"), test::grey_picture());
    EXPECT_TRUE(player.sees(player->game().language.get_text("error_network")));
}

TEST_F(StubbedRecords, OnlyTheTextOneAsAFlagDrawsABadge) {
    const struct {
        const char* flag;
        std::size_t badges;
    } cases[] = {{"1", 0}, {"\"1\"", 1}, {"\"0\"", 0}, {"true", 0}, {"\"1.0\"", 0}};
    enter_career(player);
    ride_to_finish(player);
    player.run("wait 8000");
    for (const auto& [flag, badges] : cases) {
        SCOPED_TRACE(flag);
        stub->answer("get_highscores", fmt::format(R"([["ann", 12.345, {}]])", flag));
        player.run("key c\nframes 5");
        // Proves that the row is on screen; otherwise a board that never opened would pass the
        // cases without a badge.
        ASSERT_TRUE(player.sees("12.345"));
        EXPECT_EQ(player.pictures("pluslogo.png").size(), badges);
        player.run("key escape\nframes 5");
    }
}

/// A board of numbers out of any range, as a damaged server may send: the reply is a failed one.
TEST(Records, BoardsOfNumbersOutOfRangeKeepTheirPlaceholdersAndShowNoExponent) {
    using Reply = test::HostileServer::Reply;
    // Values near the upper end of a double, below its normal range and past 64-bit integers, and
    // negative zeros. Each is valid JSON, so parsing alone does not turn the reply down.
    constexpr char kAround[] =
        R"([["rider7",1e308,1e308,99999999999999999999,"0"],["xx",-0,-1e308,-0,"1"],["yy",1e-320,2,3,"0"]])";
    constexpr char kBest[] = R"([["rider7",1e308,"0"],["xx",-0,"1"],["yy",1e-320,"0"]])";
    const auto page = [](const char* fragment, std::string body) {
        return test::HostileServer::Route{.fragment = fragment, .reply = Reply::page, .body = std::move(body)};
    };
    const test::HostileServer server({page("get_ver", "[1800000000, 1]"), page("find_nick_pass", "true"),
                                      page("add_time", "0"), page("get_table", kAround),
                                      page("get_highscores", kBest)});
    test::Player player({.server = server.address()});
    AccountFile{"ann", "secret"}.save(player.folders());
    player.start();
    ASSERT_TRUE(player->gWS().login);
    const auto no_exponent = [&] {
        // A digit, an e and another digit, with or without a sign between them, as in 1e+308.
        static const std::regex kExponent(R"(\d[eE][-+]?\d)");
        for (const VisibleText& shown : player->texts())
            EXPECT_FALSE(std::regex_search(shown.text, kExponent)) << shown.text;
    };

    enter_career(player);
    ride_to_finish(player);
    player->wait(9000);
    EXPECT_THAT(server.paths("get_table"), SizeIs(testing::Ge(1u)));
    EXPECT_TRUE(player.sees("#* of *****"));
    // The reply is dropped as a whole, so the names in it do not appear either.
    EXPECT_FALSE(player.sees("rider7"));
    no_exponent();

    player.run("key c\nwait 500");
    // The board does open, so the missing name below means an empty board and not a closed one.
    ASSERT_TRUE(ride_of(player).menuBusy);
    EXPECT_THAT(server.paths("get_highscores"), SizeIs(1u));
    EXPECT_FALSE(player.sees("rider7"));
    no_exponent();
}

/// The group that holds a card, a rounded plate, under a text that begins with `start`.
Group card_holder(const Node& node, std::string_view start) {
    // Searches depth first and returns the first group that has both the text and the plate among
    // its own children. The result is an empty handle if there is none, or if the node is no
    // group.
    const Group group = node.as<GroupNode>();
    if (!group) return {};
    const auto is_summary = [&](const Node& child) {
        const Text text = child.as<TextNode>();
        return text && text->text.starts_with(start);
    };
    const auto is_card = [](const Node& child) {
        const Shape shape = child.as<ShapeNode>();
        return shape && shape->corner_radius > 0;
    };
    // Both must be direct children. A group further up that holds them only through other groups
    // does not count.
    if (std::ranges::any_of(group->children(), is_summary) && std::ranges::any_of(group->children(), is_card))
        return group;
    for (const Node& child : group->children()) {
        if (const Group found = card_holder(child, start)) return found;
    }
    return {};
}

/// The screen boxes of the shown texts and pictures below the node.
void shown_boxes(const Node& node, std::vector<std::pair<std::string, Box>>& boxes) {
    // A hidden or fully transparent node ends the walk here, since nothing below it shows either.
    if (!node->visible || node->alpha <= 0) return;
    // Plain shapes add no box, so the card's own plate is not among the results.
    if (const Group group = node.as<GroupNode>()) {
        for (const Node& child : group->children()) shown_boxes(child, boxes);
    } else if (const Text text = node.as<TextNode>(); text && !text->text.empty()) {
        boxes.emplace_back(text->text, text->screen_bounds());
    } else if (node.as<ImageNode>()) {
        boxes.emplace_back("a picture", node->screen_bounds());
    }
}

TEST_F(StubbedRecords, ABoardOfTheLongestRanksResultsAndNicksKeepsToItsCard) {
    const std::string longest(256, 'W');
    stub->answer("add_time", "0");
    // 2147483647 is the largest 32-bit integer, so ranks and totals are as long as such a number
    // gets.
    stub->answer("get_table", fmt::format(R"([["{0}", 3.1, 2147483645, 2147483647, "1"],
                                              ["{0}", 99999999999999, 2147483646, 2147483647, "1"],
                                              ["ann", 99999999999999, 2147483647, 2147483647, "1"]])",
                                          longest));
    enter_career(player);
    ride_to_finish(player);
    player->wait(9000);
    ASSERT_TRUE(player.sees("#2147483647 of 2147483647"));

    const Group panel = card_holder(player->platform().stage.root(), "#2147483647");
    ASSERT_TRUE(panel);
    // The group was chosen for having such a child, so the search cannot come back empty.
    const Node card = *std::ranges::find_if(panel->children(), [](const Node& child) {
        return child.as<ShapeNode>() && child.as<ShapeNode>()->corner_radius > 0;
    });
    const Box plate = card->screen_bounds();
    std::vector<std::pair<std::string, Box>> boxes;
    shown_boxes(panel, boxes);
    // Guards the loop below, which would pass without checking anything if no boxes were found.
    EXPECT_GT(boxes.size(), 15U);
    for (const auto& [shown, box] : boxes) {
        // Only the sides are compared, because long texts grow in width.
        EXPECT_TRUE(box.left >= plate.left && box.right <= plate.right) << shown << " leaves the card";
    }
}

TEST_F(StubbedRecords, ANickOfSeveralLinesKeepsToItsRowOnBothBoards) {
    stub->answer("add_time", "0");
    // In the raw string these are JSON escapes, so the game receives a real line feed and a
    // carriage return. Each is shown as a space.
    stub->answer("get_table", R"([["a\nb\rc", 3.1, 1, 2, "0"], ["ann", 3.287, 2, 2, "0"]])");
    stub->answer("get_highscores", R"([["a\nb\rc", 3.1, "0"], ["ann", 3.287, "0"]])");
    enter_career(player);
    ride_to_finish(player);
    player->wait(9000);
    for (const char* board : {"rank table", "leaderboard"}) {
        SCOPED_TRACE(board);
        // The board on top is the last shown.
        const std::vector<VisibleText> shown = player->texts();
        // The leaderboard opens over the rank table and both hold the same nicks, so the search
        // runs backwards to find those on top.
        const auto texts = shown | std::views::reverse;
        const auto nick = std::ranges::find(texts, "a b c", &VisibleText::text);
        const auto own = std::ranges::find(texts, "ann", &VisibleText::text);
        ASSERT_NE(nick, texts.end());
        ASSERT_NE(own, texts.end());
        // Equal heights mean that the nick takes one line, as "ann" does.
        EXPECT_EQ(nick->size.y, own->size.y);
        // Opens the leaderboard for the second pass.
        player.run("key c\nwait 500");
    }
}

TEST_F(StubbedRecords, ALikeIsShownAtOnceAndTakenBackWhenItCannotBeSent) {
    player->gWS().rate = 12;
    stub->fail("add_likes");
    enter_as(player, Perexod::online);
    ride_to_finish(player);
    // Signed out only after the ride, so the like is the first thing to need the account.
    player->gWS().login = false;
    player.run("wait 3000\nkey l\nframes 30");
    EXPECT_TRUE(player.sees("Sign in"));
    EXPECT_THAT(stub->paths("add_likes"), IsEmpty());

    player->gWS().login = true;
    player.run("wait 2000\nkey l\nframes 10");
    EXPECT_TRUE(player.sees("12"));
    // After a failed request nothing is left of the like: not on screen, not in the level's
    // record, and no experience for the author.
    EXPECT_FALSE(LevelRecord::load(player.folders(), "Hills").liked);
    EXPECT_THAT(stub->paths("add_global_score"), IsEmpty());

    // A reply arrives in both cases, but neither a page with status 200 nor a 404 confirms the
    // like.
    for (const HttpReply& portal : {HttpReply{200, "<html>Sign in to the Wi-Fi</html>"}, HttpReply{404}}) {
        stub->answer("add_likes", portal.body, portal.status);
        player.run("wait 2000\nkey l\nframes 10");
        EXPECT_TRUE(player.sees("12"));
        EXPECT_FALSE(LevelRecord::load(player.folders(), "Hills").liked);
    }
    EXPECT_THAT(stub->paths("add_global_score"), IsEmpty());

    stub->answer("add_likes", "ok");
    // The second press comes after the like was accepted and must neither send it again nor take
    // it back.
    player.run("wait 2000\nkey l\nframes 10\nkey l\nframes 10");
    EXPECT_TRUE(player.sees("13"));
    EXPECT_TRUE(LevelRecord::load(player.folders(), "Hills").liked);
    // One lost request, two with useless replies and one accepted.
    EXPECT_THAT(stub->paths("add_likes"), SizeIs(4));
    // The experience goes to the level's author and not to the player who likes it.
    EXPECT_THAT(stub->paths("add_global_score"), testing::ElementsAre("/scr/add_global_score.php?n=bob&s=20"));

    // Entered again, as a restart does or the list that now counts the like, the ride counts it once.
    enter_as(player, Perexod::online);
    ride_to_finish(player);
    player.run("wait 3000");
    // Compares whole texts, so a 13 inside a longer number or sentence does not count.
    const auto shows = [this](std::string_view text) {
        return std::ranges::any_of(player->texts(), [&](const VisibleText& shown) { return shown.text == text; });
    };
    EXPECT_TRUE(shows("13"));
    EXPECT_FALSE(shows("14"));
}

TEST_F(StubbedRecords, ADownloadReplacesTheOwnLevelOnlyWithALevelAndAPicture) {
    enter_as(player, Perexod::my);
    const Path file = player.folders().documents / "userlevels" / "Hills";
    const Path picture = player.folders().documents / "userlevels" / "Hills.jpg";
    write_file(picture, "the stored picture");
    const std::string before = read_file(file).value();
    Level downloaded = short_level();
    // The stored level ends at 1200, so the two texts differ and the test can tell a replaced file
    // from a kept one.
    downloaded.finish->x = 900;
    const std::string level_text = format_level(downloaded);
    const std::string portal = "<html><form action=/portal>Sign in to the Wi-Fi</form></html>";
    player.run("key escape\nframes 5");
    const auto download = [&] {
        player.run("wait 2000\nkey d\nwait 600");
        player.tap_text("download");
        player->wait(300);
        // Pictures are decoded apart from the frames, so the test waits for the decoder and then
        // runs more frames in which the game can act on the result.
        player->platform().decoder.wait_until_idle();
        player->wait(300);
    };

    // Each pair has at least one bad half. A good level with a bad picture must be refused like
    // the reverse, so the two files are replaced together or not at all.
    const struct {
        HttpReply level, picture;
    } failures[] = {
        {{500, "<html>Internal error</html>"}, {200, test::grey_picture()}},
        {{200, portal}, {200, portal}},
        {{200, portal}, {200, test::grey_picture()}},
        {{200, level_text}, {200, portal}},
        {{200, level_text}, {200, "\xff\xd8 no more of a picture"}},
        {{200, "12 34 56\n\x01\x02"}, {200, test::grey_picture()}},
        {{200, ""}, {}},
    };
    for (const auto& [level, shown] : failures) {
        SCOPED_TRACE(testing::Message() << level.status << " " << level.body);
        // Scripted anew for each case, so that every download meets its own pair of replies.
        stub->answer_in_turn("lev/Hills=ann", {level});
        stub->answer_in_turn("lev_im/Hills.jpg", {shown});
        download();
        EXPECT_EQ(read_file(file), before);
        EXPECT_EQ(read_file(picture), "the stored picture");
        EXPECT_TRUE(player.sees(player->game().language.get_text("error_network")));
    }
    // The file is asked for by its full published name, with author and suffix, but stored under
    // the short one.
    EXPECT_THAT(stub->paths("lev/"), testing::Contains("/lev/Hills=ann=_1"));

    stub->answer("lev/Hills=ann", level_text);
    stub->answer("lev_im/Hills.jpg", test::grey_picture());
    // With both halves good, the same steps replace both files, which shows that the refusals
    // above were due to the replies.
    download();
    EXPECT_EQ(read_file(file), level_text);
    EXPECT_EQ(read_file(picture), test::grey_picture());
}

}  // namespace
}  // namespace kestrane::race
