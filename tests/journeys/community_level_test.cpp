// Draw, publish, find, ride and like: one player's level, made in the editor, found and liked by another.
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "shell/store/account_file.h"
#include "shell/store/documents.h"
#include "shell/text/language.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

/// The phone editor's two toggles, which open its tool panels on the left and on the right.
constexpr Vec2 kPanelToggles[] = {{43, 440}, {757, 440}};
constexpr double kFadeMs = 450;

bool on_phone(Player& player) {
    return !player->gWS().load_pc;
}

/// Presses an editor tool by its picture, opening its panel first on a phone.
void press_tool(Player& player, std::string_view picture) {
    for (const Vec2 toggle : {kPanelToggles[0], kPanelToggles[1], kPanelToggles[0]}) {
        if (player.sees_picture(picture) || !on_phone(player)) break;
        player->tap(toggle);
        player->wait(200);
    }
    player.tap_picture(picture);
    player->wait(200);
}

/// Answers the name prompt: on a phone by its own keyboard.
void enter_name(Player& player, std::string_view name) {
    player->wait(kFadeMs);
    if (on_phone(player)) {
        for (const char c : name) player.tap_text(std::string(1, c));
        player.tap_text("OK");
    } else {
        player->type(name);
        player->key("enter");
    }
    player->wait(kFadeMs);
}

class CommunityLevelJourney : public testing::TestWithParam<std::string> {};

TEST_P(CommunityLevelJourney, ALevelIsDrawnPublishedFoundRiddenAndLiked) {
    TestServer server;
    server.player("ann");
    Player ann({.device = GetParam(), .server = server.address()});
    AccountFile{"ann", kTestPassword}.save(ann.folders());
    write_file(ann.folders().documents / "died", "0\n100\n");  // no falls yet, and 100 coins
    ann.start()->wait(1500);
    const Texts& language = ann->game().language;
    ASSERT_TRUE(ann.sees("welcome: ann"));

    // A new level has a line and a start; its finish goes beyond the line's end.
    ann.tap_text(language.get_text("editor b"));
    ann->wait(1000);
    ann.tap_picture("plus.png");
    ann->wait(1000);
    enter_name(ann, "hill");
    ASSERT_EQ(ann->where(), "editor");
    press_tool(ann, "end.png");
    ann->tap({650, 260});
    press_tool(ann, "camera.png");
    ann->wait(2000);
    press_tool(ann, "save.png");
    ann->wait(400);
    const Path own = ann.folders().documents / folder::kOwnLevels;
    EXPECT_TRUE(open_picture(own / "hill.jpg")) << "The photograph is the level's picture.";
    const std::optional<std::string> saved = read_file(own / "hill");
    ASSERT_TRUE(saved);

    press_tool(ann, "upload.png");
    ann->wait(kFadeMs);
    ann.tap_text(language.get_text("upload level_b2"));
    ann->wait(1500);
    EXPECT_EQ(server.visitor().get("lev/hill=ann=_1").body, *saved);
    on_phone(ann) ? ann.tap_picture("p_edit.png") : ann->key("escape");
    ann->wait(300);
    ann.tap_picture(language.get_btn(on_phone(ann) ? "exit_r.png" : "quit.png"));
    ann->wait(1000);
    EXPECT_EQ(ann->where(), "selectlevelEdit");
    EXPECT_TRUE(ann.sees("50")) << "Publishing costs 50 of the 100 coins.";

    server.player("bob", "bobsecret");
    Player bob({.device = GetParam(), .server = server.address()});
    AccountFile{"bob", "bobsecret"}.save(bob.folders());
    bob.start()->wait(1500);
    bob.tap_text(language.get_text("online b"));
    bob->wait(1500);
    bob.tap_text("levels: 4");
    bob->wait(1500);
    ASSERT_EQ(bob->where(), "selectlevelInet");
    on_phone(bob) ? bob.tap_text("find") : bob->key("f");
    enter_name(bob, "hill");
    bob->wait(1500);
    ASSERT_TRUE(bob.sees("ann"));
    bob.tap_tile("hill");
    bob->wait(1500);
    ASSERT_EQ(bob->where(), "game");
    // The throttle held until the flag, as a player on either device does.
    bob.run("keydown up\nwait 6000\nkeyup up\nwait 2000");
    ASSERT_TRUE(bob.sees(language.get_text("You Win!")));
    bob.tap_picture("i_like.png");
    bob->wait(1000);
    EXPECT_EQ(server.visitor().post("scr/get_lev_data_find.php?t=levels&f=hill&c=date&n=DESC&s=0&l=30").body,
              R"([1,["hill","ann",1,1],"0"])");
}

INSTANTIATE_TEST_SUITE_P(Devices, CommunityLevelJourney, testing::Values("desktop", "phone"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kestrane::test
