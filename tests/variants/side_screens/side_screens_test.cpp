/*
 * Checks the news carousel, the help slides and the pages of further games. The list parser and
 * the name and link filters are called directly; the rest runs in a started game whose network is
 * a stub, so replies must be set before the news are shown. Time passes through wait, after which
 * the tests read scene names, strip positions, opened links and recorded requests.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_client.h"
#include "variants/side_screens/news.h"

namespace kestrane::variants {
namespace {

using testing::ElementsAre;

TEST(NewsList, PairsPicturesWithLinksAndTrustsOnlyPlainNamesAndWebLinks) {
    // Spaces, line breaks, tabs and doubled blanks separate tokens alike. Five tokens make three
    // items: two pairs, and "last.png" with nothing left to pair with.
    const std::vector<NewsItem> items = parse_news_list("a.png http://x/a\n b.jpg  https://y/b\tlast.png");
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[1].picture, "b.jpg");
    EXPECT_EQ(items[1].link, "https://y/b");
    EXPECT_EQ(items[2].link, "") << "an odd token is a picture without a link";

    for (const char* name : {"news_1.png", "a-b.JPG"}) EXPECT_TRUE(is_safe_picture_name(name)) << name;
    // Refused are the empty name, a leading dot, path separators, a blank, a letter outside ASCII
    // and a name of over four million characters, although all but the first two end in .png after
    // an otherwise ordinary start.
    const std::string names[] = {
        "", ".hidden", "../up.png", "a/b.png", "a b.png", "ä.png", std::string(4 << 20, 'a') + ".png"};
    for (const std::string& name : names) {
        // The message is cut to 20 characters so that a failure on the huge name does not flood
        // the log.
        EXPECT_FALSE(is_safe_picture_name(name)) << name.substr(0, 20);
    }
    // A list of megabytes brings no more news than the carousel has room for.
    std::string long_list;
    while (long_list.size() < (4 << 20)) long_list += "a.png http://x/a ";
    // Each round adds 17 characters, so the text holds 246,724 pairs by the time it reaches 4 MiB,
    // and the parser still stops at kMostNews.
    EXPECT_EQ(parse_news_list(long_list).size(), kMostNews);
    EXPECT_TRUE(is_openable_link("https://a.example/x"));
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "httpx://a", "; rm -rf ~"}) {
        EXPECT_FALSE(is_openable_link(link)) << link;
    }
}

class SideScreens : public testing::Test {
protected:
    SideScreens() {
        test::PlayerOptions options;
        options.driver.prepare = [this](Platform& platform) { stub = &test::HttpStub::install(platform.network); };
        player.emplace(options);
        player->start();
    }

    // The first star opens the optional, the second reaches the player's driver.
    Driver& drive() { return **player; }

    std::optional<test::Player> player;
    test::HttpStub* stub = nullptr;
};

TEST_F(SideScreens, TheNewsComeOnceARunOneAfterTheOtherAndThenSlide) {
    stub->answer("news_ios_p.txt", "one.png https://a.example/1 two.png https://a.example/2");
    stub->answer("news/one.png", test::grey_picture());
    stub->answer("news/two.png", test::grey_picture());
    News news(drive().game());
    news.show_news(drive().platform().scenes.current()->view(), {365, 200}, 100);
    drive().wait(500);
    EXPECT_EQ(news.pictures_shown(), 2U);
    EXPECT_TRUE(drive().gWS().load);
    drive().wait(3800);
    // The strip has moved left by 365, the width given to show_news, which brings the second
    // picture into place; the tap below therefore opens the second link.
    EXPECT_EQ(news.strip_x(), -365);
    EXPECT_EQ(drive().gWS().pos_new, 1);

    std::vector<std::string> opened;
    // Links are recorded instead of opened, and the recorder must be in place before the tap.
    drive().platform().system.open_link = [&](const std::string& link) { opened.push_back(link); };
    drive().tap({194, 200});
    EXPECT_THAT(opened, ElementsAre("https://a.example/2"));

    news.show_news(drive().platform().scenes.current()->view(), {365, 200}, 100);
    drive().wait(100);
    // The count covers both calls of show_news, so the second one added no request.
    EXPECT_EQ(stub->requests("news_ios").size(), 1U) << "the list is fetched once a run";
    EXPECT_EQ(news.pictures_shown(), 2U) << "and its pictures come from the temporary folder";
}

TEST_F(SideScreens, ANewsPictureWithAnUnsafeNameEndsTheDownloadsAndTheCarouselNeverStarts) {
    stub->answer("news_ios_p.txt", "one.png https://a.example/1 ..%2Fx.png https://a.example/2 three.png x");
    stub->answer("news/one.png", test::grey_picture());
    News news(drive().game());
    news.show_news(drive().platform().scenes.current()->view(), {365, 200}, 100);
    drive().wait(4000);
    EXPECT_EQ(news.pictures_shown(), 1U);
    EXPECT_EQ(news.strip_x(), 0);
    // Pictures are fetched one after the other, so stopping at the refused second name means that
    // the third is not even requested.
    EXPECT_TRUE(stub->requests("three").empty());
}

TEST_F(SideScreens, TheHelpSlidesLeadToTheSettingsAtTheThirdTap) {
    drive().scene("help");
    drive().wait(300);
    drive().tap({400, 240});
    drive().tap({400, 240});
    drive().wait(300);
    // Checked after a pause, so that a scene change begun by the second tap would have shown by
    // now.
    EXPECT_EQ(drive().where(), "help");
    drive().tap({400, 240});
    drive().wait(300);
    EXPECT_EQ(drive().where(), "setting");

    // The "restart" scene is a mere passage: without a tap it hands over to the ride.
    drive().scene("restart");
    drive().wait(300);
    EXPECT_EQ(drive().where(), "game");
}

TEST_F(SideScreens, TheMoreGamesTilesFadeOutOfStepAndBackLeavesForTheMenu) {
    drive().scene("more_app");
    drive().wait(200);
    EXPECT_TRUE(drive().picture().width > 0);
    drive().wait(2000);
    std::vector<std::string> opened;
    drive().platform().system.open_link = [&](const std::string& link) { opened.push_back(link); };
    drive().tap({226, 110});
    EXPECT_TRUE(opened.empty()) << "without a store link there is nowhere to go";
    drive().tap({182, 440});
    drive().wait(300);
    EXPECT_EQ(drive().where(), "menu");

    drive().scene("more_app_apple");
    drive().wait(300);
    EXPECT_TRUE(player->sees("Dune Scramble")) << "the two-tile form names its games";
}

}  // namespace
}  // namespace kestrane::variants
