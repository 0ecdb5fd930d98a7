/*
 * Drives the account pop-up and the automatic sign-in with simulated keys and taps, then checks
 * the screen, the requests and the saved file. Some tests run against TestServer, which remembers
 * accounts; the others script each reply through StubbedPlayer or HostileServer. What is saved
 * follows the server: a confirmed registration stores the account, a plain refusal clears it, and
 * an unclear reply leaves it as it was.
 */
#include "platform/files/files.h"
#include "shell/store/account_file.h"
#include "tests/menus/stubbed_player.h"
#include "tests/support/hostile_server.h"
#include "tests/support/server/test_server.h"

namespace kestrane::menus {
namespace {

// The nick is on the first line and the password on the second. With nobody saved both lines hold
// a placeholder word, so signing out rewrites the file rather than deleting it.
constexpr char kNobodySaved[] = "empty\nempty\n";
constexpr char kAnnSaved[] = "Ann\nsecret\n";

std::string saved_account(const test::Player& player) {
    return read_file(AccountFile::path(player.folders())).value_or("");
}

/// Leaves the pop-up's focus on "register".
void fill_pop_up(test::Player& player, std::string_view nick = "Ann", std::string_view password = "secret") {
    // Needs a signed-out menu: for a signed-in player the same key signs out.
    player.run("key l\n wait 200");
    player->type(nick);
    player->key("enter");
    player->type(password);
    // One more "down" from here reaches signing in, and "up" goes back to the password.
    player->key("down");
}

/// Enters the menu anew with an account that is saved but not signed in.
void revisit_with(test::Player& player, const AccountFile& account) {
    // Saving comes first because the menu reads the account as it opens. Each call writes it
    // again, as the visit before may have cleared it.
    account.save(player.folders());
    player.run("scene menu\n wait 1200");
}

TEST(Account, RegistersByKeysSurvivesARestartAndSignsOut) {
    test::TestServer server;
    test::Player player({.server = server.address()});
    player.start();
    fill_pop_up(player);
    EXPECT_FALSE(player.sees("secret"));
    player.run("key space\n wait 600");
    EXPECT_TRUE(player.sees("welcome: Ann"));

    // A second start keeps the player's folders, so this sign-in comes from the saved file.
    player.start();
    EXPECT_TRUE(player.sees("welcome: Ann"));
    EXPECT_TRUE(player->game().playerGroup->is_shown());

    player.run("key l\n wait 600");
    EXPECT_FALSE(player->gWS().login);
    EXPECT_EQ(saved_account(player), kNobodySaved);

    // The server still knows Ann with "secret". Registering her again is refused as taken, signing
    // in with "wrong" is refused too, and neither may reach the file.
    fill_pop_up(player, "Ann", "wrong");
    player.run("key space\n wait 900");
    EXPECT_TRUE(player.sees("nickname is taken"));
    player.run("key down\n key space\n wait 900");
    EXPECT_TRUE(player.sees("Wrong nickname"));
    EXPECT_EQ(saved_account(player), kNobodySaved);
}

TEST(Account, SignsInByTouchAlone) {
    // With the form closed, either button opens it; with it open, the first cancels and the second
    // signs in.
    constexpr Vec2 kFirstButton{75, 368}, kSecondButton{195, 368}, kNickBox{100, 218}, kPasswordBox{100, 304};
    test::TestServer server;
    server.player("bob", "xyz");
    test::Player player({.device = "phone", .server = server.address()});
    const auto enter = [&](Vec2 box, std::initializer_list<const char*> keys) {
        player->tap(box);
        player->wait(500);
        for (const char* key : keys) {
            player.tap_text(key);
            player->wait(300);
        }
        player->wait(500);
    };

    player.start()->tap(kFirstButton);
    enter(kNickBox, {"b", "o", "b", "OK"});
    enter(kPasswordBox, {"x", "y", "z", "OK"});
    // DEL and q would turn "bob" into "boq"; CANCEL has to bring "bob" back, or the sign-in below
    // would be refused.
    enter(kNickBox, {"DEL", "q", "CANCEL"});
    player->tap(kSecondButton);
    player->wait(100);
    EXPECT_TRUE(player.sees("welcome: bob"));
    EXPECT_TRUE(player.sees("free"));
    EXPECT_FALSE(player->gWS().loginOK);
}

TEST(Account, TheFormTakesThePlaceOfTheRowAndTheChestOnATouchScreen) {
    // The same tap opens the closed form and cancels the open one, so it serves as the second
    // opening too. That pass's first checks also prove that cancelling brought the row and the
    // chest back.
    constexpr char kCancel[] = "tap 75 368\n wait 200";
    test::StubbedPlayer player("phone", "ru-RU");
    player.start();
    for (const char* opening : {"key l\n wait 200", kCancel}) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(player.sees("подарок"));
        ASSERT_TRUE(player.sees_picture("button/ru/register.png"));
        player.run(opening);
        EXPECT_TRUE(player.sees("пароль:"));
        EXPECT_FALSE(player.sees("подарок"));
        EXPECT_FALSE(player.sees_picture("button/ru/register.png"));
        EXPECT_FALSE(player.sees_picture("button/ru/login.png"));
        player.run(kCancel);
    }
}

TEST(Account, ANewWindowShapeWaitsForTheFormAndKeepsWhatIsTyped) {
    test::StubbedPlayer player("phone");
    player.start().run("tap 195 368\n wait 200\n tap 100 218\n wait 500");
    for (const char* key : {"b", "o", "b"}) {
        player.tap_text(key);
        player->wait(300);
    }
    // The credits' height stands for the menu's layout, which moves when it is rebuilt for a new
    // shape. If the line were missing throughout, the final check would fail on 0 > 0.
    const auto credits_height = [&] {
        for (const VisibleText& text : player->texts()) {
            if (text.text.starts_with("game and music")) return text.centre.y;
        }
        return 0.0;
    };
    const double height = credits_height();
    player->resize({1024, 768});
    player->wait(1000);
    ASSERT_TRUE(player.sees("SHIFT")) << "The keyboard stays up.";
    player.tap_text("OK");
    player->wait(1000);
    EXPECT_TRUE(player.sees("bob"));
    EXPECT_EQ(credits_height(), height) << "The form is still open.";

    player.run("tap 75 368\n wait 1000");
    EXPECT_GT(credits_height(), height) << "Closed, the menu takes the new shape.";
}

TEST(Account, SendsOnlyTenLettersAndDigitsAndNeverFewerThanThree) {
    test::StubbedPlayer player;
    player.start();
    // Only letters and digits count: the nick is cut to "abcdefghij", and "p-w" leaves "pw", two
    // characters, so nothing is sent. Adding "12" and taking one back gives "pw1", just long
    // enough.
    fill_pop_up(player, "a-b.cdefghijklm", "p-w");
    player.run("key space\n wait 900");
    EXPECT_TRUE(player.sees("3+ characters"));
    EXPECT_TRUE(player.server->requests("nick").empty());

    player.run("key up\n type 12\n key backspace\n key down\n key down\n key space");
    EXPECT_EQ(player.server->paths("nick"), std::vector<std::string>{"scr/find_nick_pass.php?n=abcdefghij&p=pw1"});
}

TEST(Account, IsSavedOnlyOnceTheServerHasIt) {
    // Registration first asks find_nick.php, where "false" means the nick is free, then
    // nick_r.php. A fitting body with status 500 still counts as a failure, as does a web page
    // with status 200.
    const struct {
        const char* failing;
        int status;
        const char* message;
        const char* reply;
    } cases[] = {{"find_nick.php", 502, "No connection", "Sorry"},
                 {"find_nick.php", 500, "No connection", "false"},
                 {"find_nick.php", 200, "No connection", "<html><body>Sign in to the Wi-Fi"},
                 {"nick_r.php", 502, "No connection", "Sorry"},
                 {"nick_r.php", 409, "nickname is taken", "Sorry"},
                 {"nick_r.php", 200, "No connection", "<html><body>Sign in to the Wi-Fi"},
                 {"nick_r.php", 200, "No connection", ""}};
    for (const auto& [failing, status, message, reply] : cases) {
        SCOPED_TRACE(testing::Message() << failing << " " << status << " " << reply);
        test::StubbedPlayer player;
        player.start();
        player.server->answer("find_nick.php", "false");
        // Set after the default so that a find_nick.php case replaces it; in the nick_r.php cases
        // the nick is found free and the second request is the one that fails.
        player.server->answer(failing, reply, status);
        fill_pop_up(player);
        player.run("key space\n wait 900");
        EXPECT_TRUE(player.sees(message));
        EXPECT_TRUE(player.sees("Ann"));
        EXPECT_EQ(saved_account(player), kNobodySaved);
    }
}

TEST(Account, LateRepliesLeaveTheNextScreenAlone) {
    test::StubbedPlayer player;
    player.start();
    player.server->answer("nick", "true");
    player.server->answer("find_nick.php", "false");
    player.server->answer("nick_r.php", "ok");
    // Held replies are let go only after the scene has changed, so they arrive while the settings
    // are open.
    const auto leave_before_reply = [&] {
        player->scene("setting");
        player.server->holding = false;
        player->wait(600);
        EXPECT_EQ(player->where(), "setting");
    };

    fill_pop_up(player);
    player.server->holding = true;
    player->key("space");
    leave_before_reply();
    EXPECT_EQ(saved_account(player), kAnnSaved);

    player.server->holding = true;
    player.run("scene menu\n wait 600");
    leave_before_reply();
    EXPECT_TRUE(player->gWS().login);
    EXPECT_FALSE(player->game().playerGroup->is_shown());
}

TEST(AutomaticSignIn, KeepsTheAccountThroughAServerFaultAndTriesOnceMore) {
    test::StubbedPlayer player;
    player.start();
    player.server->answer("find_nick_pass", "Internal error", 500);
    // Four visits make only two requests: the first try and one more.
    for (int visit = 0; visit < 4; ++visit) revisit_with(player, {"Ann", "secret"});
    EXPECT_EQ(player.server->requests("find_nick_pass").size(), 2u);
    EXPECT_EQ(saved_account(player), kAnnSaved);
    EXPECT_FALSE(player.sees("connect to server"));
}

TEST(AutomaticSignIn, KeepsTheAccountWhenTheReplyIsNeitherYesNorNo) {
    using Reply = test::HostileServer::Reply;
    // The reply must be exactly true or false; even "true" in quotes or with a line end counts as
    // neither.
    for (const char* reply :
         {"<html><form action=/portal>Sign in to the Wi-Fi</form></html>", "{\"ok\": tru", "1", "\"true\"", "true\n"}) {
        SCOPED_TRACE(reply);
        const test::HostileServer server({{.fragment = "get_ver", .reply = Reply::page, .body = "[1800000000,1]"},
                                          {.fragment = "find_nick_pass", .reply = Reply::page, .body = reply}});
        test::Player player({.server = server.address()});
        AccountFile{"Ann", "secret"}.save(player.folders());
        // Signs in at start-up, and again as the menu opens.
        player.start()->wait(1200);
        EXPECT_EQ(server.paths("find_nick_pass").size(), 2U);
        EXPECT_EQ(saved_account(player), kAnnSaved);
        EXPECT_EQ(player->gWS().nick, "Ann");
        EXPECT_FALSE(player->gWS().login);
        EXPECT_TRUE(player.sees("No connection"));
    }
}

TEST(AutomaticSignIn, ForgetsAnAccountThatIsRefusedOrUnusable) {
    test::StubbedPlayer player;
    player.start();
    player.server->answer("find_nick_pass", "false");
    // "--" has no letter or digit to send, so it falls short of three characters.
    for (const auto& [password, message] : {std::pair{"secret", "Wrong nickname"}, {"--", "3+ characters"}}) {
        revisit_with(player, {"Ann", password});
        EXPECT_TRUE(player.sees(message));
        EXPECT_EQ(saved_account(player), kNobodySaved);
    }
}

}  // namespace
}  // namespace kestrane::menus
