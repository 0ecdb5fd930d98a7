/*
 * Drives the older menu through a simulated player with a stubbed network, covering the files it
 * writes on entry, signing in, registering, signing out and the gate in front of online play. Each
 * test puts its files and stub answers in place before enter(), because the saved account is tried
 * on entry. Results are read from the visible texts, the current scene, the stored account and the
 * requests that the stub recorded.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/store/account_file.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"

namespace kestrane::variants {
namespace {

using testing::ElementsAre;

constexpr std::string_view kOlderMenu = "menu - копия";

class OlderMenuTest : public testing::Test {
protected:
    OlderMenuTest() {
        test::PlayerOptions options{.device = "phone"};
        options.driver.prepare = [this](Platform& platform) {
            stub = &test::HttpStub::install(platform.network);
            // The default for every test: a version that lets the online gate open, so a test
            // about a closed gate must get its refusal from elsewhere.
            stub->answer("ver.txt", "20");
        };
        player.emplace(options);
        player->start();
    }

    const Path& documents() { return player->folders().documents; }

    void enter() {
        (*player)->scene(kOlderMenu);
        (*player)->wait(1000);
    }

    void tap_online() {
        (*player)->tap(Vec2{638, 237} - (*player)->platform().stage.origin());
        (*player)->wait(600);
    }

    std::optional<test::Player> player;
    test::HttpStub* stub = nullptr;
};

TEST_F(OlderMenuTest, MakesTheFilesOfItsTimeAndRewritesTheTemplateEveryTime) {
    // One file is seeded with foreign text and the other removed, to tell rewriting an existing
    // file from making an absent one.
    write_file(documents() / "add", "mine");
    remove_file(documents() / "customize");
    enter();
    // Only the first eight characters are compared, and value_or turns an absent file into an
    // ordinary mismatch.
    EXPECT_EQ(read_file(documents() / "add").value_or("").substr(0, 8), "0\n1\n0\n10");
    EXPECT_EQ(read_file(documents() / "customize"), "1\n1\n1\n");
    EXPECT_EQ(read_file(documents() / "completeBlack And White"), "0\n0\n0\n0\n");
    EXPECT_TRUE(read_file(documents() / "control").value_or("").ends_with("0.6\n0"));
}

TEST_F(OlderMenuTest, SignsInWithTheSavedAccountAndSignsOutToTheLiveMenu) {
    AccountFile{"ann", "secret"}.save(player->folders());
    stub->answer("nick_f.php", "true");
    enter();
    EXPECT_THAT(stub->paths("nick_f"), ElementsAre("nick_f.php?n=ann&p=secret"));
    EXPECT_TRUE(player->sees("welcome: ann"));
    EXPECT_TRUE((*player)->gWS().login);

    // A good status with a page for a body, a good body with status 500, and a default reply must
    // all keep the gate shut. Each message is tapped away before the next round.
    for (const HttpReply& page : {HttpReply{200, "<html>Sign in</html>"}, HttpReply{500, "20"}, HttpReply{}}) {
        stub->answer_in_turn("ver.txt", {page});
        tap_online();
        EXPECT_EQ((*player)->where(), kOlderMenu) << page.status;
        EXPECT_TRUE(player->sees("Please try again after checking your network setting.")) << page.status;
        player->tap_text("Please try again after checking your network setting.");
        (*player)->wait(400);
    }
    stub->answer("ver.txt", "20");
    tap_online();
    EXPECT_NE((*player)->where(), kOlderMenu) << "build 25 is at least the 20 that the server asks for";

    enter();
    player->tap_text("log out");
    (*player)->wait(600);
    EXPECT_EQ((*player)->where(), "menu");
    EXPECT_TRUE(AccountFile::load(player->folders()).is_nobody());
}

TEST_F(OlderMenuTest, RegisteringTypesNickAndPasswordAndLeavesForTheLiveMenu) {
    // For this request "false" lets registration go on, whereas from nick_f.php the same word is a
    // refusal.
    stub->answer("nick_r.php", "false");
    stub->answer("/nick.php", "");
    enter();
    // Finds the box by its label's position and then taps the on-screen keys one character at a
    // time. A failed ASSERT leaves only this lambda, so the test itself would carry on.
    const auto type_into = [this](std::string_view label, std::string_view text) {
        const std::vector<VisibleText> shown = (*player)->texts();
        const auto found = std::ranges::find(shown, label, &VisibleText::text);
        ASSERT_NE(found, shown.end()) << label;
        (*player)->tap({found->centre.x + 60, found->centre.y + 44});  // the box under its label
        (*player)->wait(300);
        for (const char c : text) player->tap_text(std::string(1, c));
        player->tap_text("OK");
        (*player)->wait(800);
    };
    type_into("nickname:", "ann");
    type_into("password:", "secret");
    player->tap_text("register");
    (*player)->wait(600);
    EXPECT_THAT(stub->paths("nick_r"), ElementsAre("nick_r.php?n=ann&p=secret"));
    EXPECT_THAT(stub->paths("/nick.php"), ElementsAre("/nick.php?n=ann&p=secret"));
    EXPECT_EQ(AccountFile::load(player->folders()).nick, "ann");
    EXPECT_EQ((*player)->where(), "menu");
}

TEST_F(OlderMenuTest, ARefusedSignInLeavesThePanelOpenAndTheOnlineGateClosed) {
    AccountFile{"ann", "wrong"}.save(player->folders());
    stub->answer("nick_f.php", "false");
    enter();
    EXPECT_TRUE(player->sees("Sorry, unrecognized username or password."));
    player->tap_text("Sorry, unrecognized username or password.");
    (*player)->wait(400);
    EXPECT_TRUE(player->sees("nickname:"));
    // The refusal doesn't erase the saved account.
    EXPECT_EQ(AccountFile::load(player->folders()).nick, "ann");

    // The version answer is still 20, so being signed out is what stops the player here.
    tap_online();
    EXPECT_TRUE(player->sees("Please sign in or register."));
    EXPECT_EQ((*player)->where(), kOlderMenu);
}

}  // namespace
}  // namespace kestrane::variants
