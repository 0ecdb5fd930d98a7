// A game server whose numbers are out of any range that their use allows: the reply is taken for a failed one, no
// file keeps such a number, and no screen shows one in exponent form.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

#include "community/scenes.h"
#include "platform/files/files.h"
#include "platform/files/json.h"
#include "shell/store/account_file.h"
#include "tests/support/hostile_server.h"
#include "tests/support/player/player.h"

namespace kestrane::test {
namespace {

using Reply = HostileServer::Reply;

// The first number is the present time, which an opened chest writes as its stamp.
constexpr char kSoundClock[] = "[1800000000, 1]";
/// Where the main menu's free chest stands, and its card once it has opened.
constexpr char kOpenChest[] = "tap 105 285\n wait 5000\n tap 105 285\n wait 2000";

HostileServer::Route page(std::string fragment, std::string body) {
    return {.fragment = std::move(fragment), .reply = Reply::page, .body = std::move(body)};
}

// Writes the address into the settings file, so it takes effect at the player's next start. The
// function returns void because ASSERT_TRUE needs that; a failure leaves this function but not the
// test that called it.
void use_server(const Player& player, const HostileServer& server) {
    const Json settings = Json::Object{{"device", "desktop"}, {"server", server.address()}};
    ASSERT_TRUE(write_file(player.folders().documents / "kestrane.json", settings.dump()));
}

/// Every shown text that holds a number in exponent form.
std::vector<std::string> exponents_shown(Player& player) {
    // Needs a digit on both sides of the e, with an optional sign after it: "1e+308" matches,
    // while a word that follows a digit does not. It is static so that the expression is compiled
    // once.
    static const std::regex kExponent(R"(\d[eE][-+]?\d)");
    std::vector<std::string> found;
    for (const VisibleText& visible : player->texts()) {
        if (std::regex_search(visible.text, kExponent)) found.push_back(visible.text);
    }
    return found;
}

TEST(DamagedNumbers, AClockOutOfRangeStampsNothingAndTheChestFreesOnceTheClockIsSound) {
    // One value in exponent form, one integer too large for 64 bits and one below zero.
    for (const char* clock : {"[1e308, 0]", "[99999999999999999999, 0]", "[-5, 0]"}) {
        SCOPED_TRACE(clock);
        const HostileServer damaged({page("get_ver", clock)});
        Player player({.server = damaged.address()});
        player.start().run(kOpenChest);
        const std::optional<std::string> stamp = read_file(player.folders().documents / "st");
        // No file at all is a good outcome as well. A file that exists must hold digits and a line
        // end, with no sign, point or exponent.
        if (stamp) {
            EXPECT_TRUE(std::regex_match(*stamp, std::regex("[0-9]+\n"))) << *stamp;
        }
        EXPECT_TRUE(exponents_shown(player).empty());

        // The player starts again with the same folders, so a stamp left behind by the damaged
        // clock would still hold the chest back here.
        const HostileServer sound({page("get_ver", kSoundClock)});
        use_server(player, sound);
        player.start();
        EXPECT_TRUE(player.sees("free"));
    }
}

TEST(DamagedNumbers, AStampAfterThePresentIsDamagedAndTheChestIsFree) {
    // The last stamp is well formed but lies 3600 past the server's present, so it is the
    // comparison with the clock that must reject it.
    for (const char* stamp : {"1e+308\n", "1e+20\n", "1800003600\n"}) {
        SCOPED_TRACE(stamp);
        const HostileServer server({page("get_ver", kSoundClock)});
        Player player({.server = server.address()});
        ASSERT_TRUE(write_file(player.folders().documents / "st", stamp));
        player.start();
        EXPECT_TRUE(player.sees("free"));
        EXPECT_FALSE(player.sees("00:00:00"));

        player.run(kOpenChest);
        // Opening the chest replaces the damaged stamp with the present, so the damage does not
        // outlast one use.
        EXPECT_EQ(read_file(player.folders().documents / "st"), "1800000000\n");
    }
}

TEST(DamagedNumbers, TheHubAndTheExperienceBarShowNoExponent) {
    // The quoted "12" is accepted as the number 12, which shows that the counters do display a
    // usable value; the other five count as 0.
    const struct {
        const char* number;
        int count;  ///< What the hub counts of it: a count that is none counts no one.
    } cases[] = {{"1e308", 0}, {"-1e308", 0}, {"99999999999999999999", 0}, {"1e-320", 0}, {"-0", 0}, {"\"12\"", 12}};
    for (const auto& [number, count] : cases) {
        SCOPED_TRACE(number);
        // Every counter the screens ask for gets the same number, so one round covers them all.
        const HostileServer server({page("get_ver", kSoundClock), page("find_nick_pass", "true"),
                                    page("add_online", number), page("get_died", number),
                                    page("get_global_score", number),
                                    page("get_mode_select", std::string(R"([["levels", )") + number + "]]")});
        Player player({.server = server.address()});
        // Saved before the start, which signs in with it.
        AccountFile{"Ann", "secret"}.save(player.folders());
        player.start()->wait(1500);
        ASSERT_TRUE(player->gWS().loginOK);
        EXPECT_TRUE(exponents_shown(player).empty()) << testing::PrintToString(exponents_shown(player));
        EXPECT_FALSE(player.sees("100000200000100"));

        player->scene(community::kHubScene);
        player->wait(1000);
        // The label adds random_online to the server's count, so a rejected number leaves
        // random_online alone and "12" shows 12 more.
        EXPECT_TRUE(player.sees(fmt::format("online: {}", count + player->gWS().random_online)));
        if (count > 0) {
            EXPECT_TRUE(player.sees(fmt::format("levels: {}", count)));
        }
        EXPECT_TRUE(exponents_shown(player).empty()) << testing::PrintToString(exponents_shown(player));
        player->scene("selectAccount");
        player->wait(500);
        EXPECT_TRUE(exponents_shown(player).empty()) << testing::PrintToString(exponents_shown(player));
    }
}

}  // namespace
}  // namespace kestrane::test
