// A game server that trickles its replies, sends more than any reply can hold, or stalls and sends huge or crafted
// pictures: a failed list ends as the network message, a failed picture leaves its own tile blank, and the game runs
// on.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "career/progress/challenge_run.h"
#include "community/scenes.h"
#include "platform/files/files.h"
#include "platform/net/transport.h"
#include "platform/runtime/lean_memory.h"
#include "platform/runtime/platform.h"
#include "shell/server/replies.h"
#include "tests/support/crafted_pictures.h"
#include "tests/support/hostile_server.h"
#include "tests/support/player/player.h"
#include "tests/support/stopwatch.h"
#include "tests/support/wall_clock.h"

namespace kestrane::test {
namespace {

using Reply = HostileServer::Reply;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kStandIn = "Game/noimage.jpg";

/// With the deadline short, so that the screen's own retries all fail within the test.
constexpr HttpLimits kShortDeadline{.deadline = 0.3};
/// With the deadline as in the game, and a stall a tenth as long.
constexpr HttpLimits kShortStall{.slow_seconds = 1};

PlayerOptions playing(const HostileServer& server, HttpLimits limits) {
    return {.server = server.address(), .driver = {.prepare = [limits](Platform& platform) {
                                            platform.network.use_transport(make_http_transport("", limits));
                                        }}};
}

/// A list of levels named "Level1" and on.
std::string level_list(int count) {
    std::string rows = std::to_string(count);
    for (int level = 1; level <= count; ++level) rows += fmt::format(R"(, ["Level{}", "ann", 1, 0])", level);
    return "[" + rows + R"(, "0"])";
}

std::string jpeg_of_side(int side) {
    Bitmap bitmap{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4, 0x90)};
    return encode_jpeg(bitmap);
}

std::size_t resident_bytes() {
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class HostileServerTest : public testing::TestWithParam<Reply> {};

TEST_P(HostileServerTest, TheBrowserGivesUpWithTheNetworkMessageAndTheGameRunsOn) {
    const HostileServer server(GetParam());
    Player player(playing(server, kShortDeadline));
    player.start()->scene(community::kHubScene);
    player->frames(10);
    const int before = server.requests();

    player->scene(community::kBrowserScene);
    player->wait(1500);
    EXPECT_GT(server.requests(), before);
    EXPECT_EQ(player->where(), community::kHubScene);
    EXPECT_TRUE(player.sees("network"));

    player->key("escape");
    player->frames(30);
    EXPECT_NE(player->where(), community::kHubScene) << "The hub still answers its keys.";
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileServerTest, testing::Values(Reply::trickle, Reply::endless, Reply::declared));

TEST(HostileServer, ATricklingListGivesUpWithinAMinuteResendsAndAll) {
    const HostileServer server({{.fragment = "get_lev_data", .reply = Reply::trickle}});
    Player player(playing(server, kShortStall));
    player.start()->scene(community::kHubScene);
    player->frames(10);

    const auto started = Clock::now();
    player->scene(community::kBrowserScene);
    player->wait(1500);
    EXPECT_EQ(player->where(), community::kHubScene);
    EXPECT_TRUE(player.sees("network"));
    EXPECT_GT(server.paths("get_lev_data").size(), 1U) << "The list is asked for again.";
    // A minute in the game, whose stall is ten times as long.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(6));
}

TEST(HostileServer, AStalledOversizedOrMisleadingPictureLeavesOnlyItsOwnTileBlank) {
    const std::string hidden_frame = jpeg_with_hidden_frame(jpeg_of_side(64), 10000);
    for (const auto& [bad, body] : {std::pair{Reply::silent, std::string()}, std::pair{Reply::endless, std::string()},
                                    std::pair{Reply::page, hidden_frame}}) {
        SCOPED_TRACE(static_cast<int>(bad));
        const HostileServer server({{.fragment = "get_lev_data", .reply = Reply::page, .body = level_list(3)},
                                    {.fragment = "lev_im/Level2.jpg", .reply = bad, .body = body},
                                    {.fragment = "lev_im/", .reply = Reply::page, .body = jpeg_of_side(64)}});
        Player player(playing(server, kShortStall));
        player.start()->scene(community::kBrowserScene);
        player->wait(1000);
        EXPECT_EQ(player->where(), community::kBrowserScene);
        EXPECT_TRUE(player.sees("Level3"));
        EXPECT_EQ(server.paths("lev_im/").size(), 3U);
        EXPECT_EQ(player.pictures(kStandIn).size(), 1U);
    }
}

TEST(HostileServer, ANameOfMegabytesIsCutBeforeTheListLaysItOut) {
    const std::string name(2'000'000, 'W');  // twice, within the largest reply
    const std::string rows = fmt::format(R"([2, ["{}", "ann", 1, 0], ["Level2", "{}", 1, 0], "0"])", name, name);
    const HostileServer server({{.fragment = "get_lev_data", .reply = Reply::page, .body = rows},
                                {.fragment = "lev_im/", .reply = Reply::page, .body = jpeg_of_side(64)}});
    Player player(playing(server, kShortStall));
    player.start()->scene(community::kBrowserScene);
    player->wait(500);
    EXPECT_TRUE(player.sees("Level2"));
    EXPECT_TRUE(player.sees(name.substr(0, 100)));
    for (const VisibleText& text : player->texts()) {
        EXPECT_LE(text.text.size(), std::size_t(kLongestServerText)) << text.text.substr(0, 40);
    }
}

/// An object with a member for each number from 0, of about `bytes` bytes.
std::string object_of_many_members(std::size_t bytes) {
    std::string object = "{";
    for (int member = 0; object.size() < bytes; ++member) object += fmt::format(R"("{}":0,)", member);
    object.back() = '}';
    return object;
}

TEST(HostileServer, AReplyOfManyNamedMembersIsReadInTimeToItsLength) {
    // One read in the frame it comes, and one of a megabyte read beside the frames: either is no list.
    constexpr std::size_t kReadAtOnce = 64 << 10;
    for (const std::size_t bytes : {kReadAtOnce - 1024, std::size_t(1) << 20}) {
        SCOPED_TRACE(bytes);
        const HostileServer server(
            {{.fragment = "get_lev_data", .reply = Reply::page, .body = object_of_many_members(bytes)}});
        Player player(playing(server, kShortStall));
        player.start()->scene(community::kHubScene);
        player->frames(10);

        const auto started = Clock::now();
        Stopwatch::Duration longest_frame{};
        player->scene(community::kBrowserScene);
        player->frames(1);
        for (int frame = 0; frame < 600 && !player.sees("network"); ++frame) {
            const Stopwatch frame_time;
            player->frames(1);
            longest_frame = std::max(longest_frame, frame_time.elapsed());
        }
        EXPECT_EQ(player->where(), community::kHubScene);
        EXPECT_TRUE(player.sees("network"));
        // The driver's frame waits for the replies beside it too, as a window's does not.
        if (bytes <= kReadAtOnce) {
            EXPECT_LT(longest_frame, in_this_build(std::chrono::milliseconds(50)));
        }
        EXPECT_LT(Clock::now() - started, in_this_build(std::chrono::seconds(10)));
    }
}

TEST(HostileServer, APortalPageForAPictureKeepsTheStoredOneAndTheScreenSaysWhatItSaysForANetworkFailure) {
    const std::string portal = "<html><body><form>Sign in to the hotel's network</form></body></html>";
    for (const Reply bad : {Reply::hang_up, Reply::page}) {
        SCOPED_TRACE(static_cast<int>(bad));
        const HostileServer server({{.fragment = "lev_im/", .reply = bad, .body = portal}});
        Player player(playing(server, kShortDeadline));
        player.start();
        using career::ChallengeRun;
        const ChallengeRun run{3, {{"Hill", "Hill=ann=_1", "ann", 4}}};
        ASSERT_TRUE(run.save(player.folders(), 1));
        const Path picture = ChallengeRun::folder(player.folders(), 1) / "Hill.jpg";
        const std::string stored = jpeg_of_side(64);
        ASSERT_TRUE(write_file(picture, stored));

        player->scene("selectChallenge");
        const std::string network_failure = player->game().language.get_text("error_network");
        bool told = false;
        for (int frame = 0; frame < 120 && !told; ++frame) {
            told = std::ranges::count(player->texts(), network_failure, &VisibleText::text) > 0;
            player->frames(1);
        }
        EXPECT_FALSE(server.paths("lev_im/Hill.jpg").empty());
        EXPECT_TRUE(told);
        EXPECT_EQ(read_file(picture), stored) << "byte for byte";
        EXPECT_THAT(list_folder(picture.parent_path()),
                    testing::Not(testing::Contains(testing::HasSubstr("Hill.jpg."))));
    }
}

/// How the list fared with pictures of one size.
struct Opening {
    Stopwatch::Duration longest_frame{};
    std::size_t memory_gained = 0;
};

/// Opens the list as the window does, a frame at a time without waiting for the network, until every picture shows
/// and the renderer has drawn them.
Opening open_list_of_pictures(int side) {
    constexpr int kLevels = 12;
    constexpr auto kFramePace = std::chrono::milliseconds(5);
    constexpr auto kLongestWait = std::chrono::seconds(20);
    const HostileServer server({{.fragment = "get_lev_data", .reply = Reply::page, .body = level_list(kLevels)},
                                {.fragment = "lev_im/", .reply = Reply::page, .body = jpeg_of_side(side)}});
    Player player({.server = server.address()});
    player.start()->scene(community::kHubScene);
    player->frames(10);
    player->picture();
    const std::size_t before = resident_bytes();

    Opening opening;
    Platform& platform = player->platform();
    // The first frame builds the screen, whatever its pictures; they come at later ones.
    player->scene(community::kBrowserScene);
    platform.run_frame();
    for (const auto until = Clock::now() + kLongestWait; Clock::now() < until;) {
        const Stopwatch frame_time;
        platform.run_frame();
        opening.longest_frame = std::max(opening.longest_frame, frame_time.elapsed());
        if (server.paths("lev_im/").size() == kLevels && player.pictures(kStandIn).empty()) break;
        std::this_thread::sleep_for(kFramePace);
    }
    EXPECT_EQ(player->where(), community::kBrowserScene);
    EXPECT_TRUE(player.pictures(kStandIn).empty()) << side;
    // The pictures of the next page, which is not shown, are decoded too.
    platform.decoder.wait_until_idle();
    platform.run_frame();
    player->picture();
    opening.memory_gained = resident_bytes() - std::min(before, resident_bytes());
    return opening;
}

TEST(HostileServer, HugePicturesHoldNoFrameUpAndTakeNoMoreMemoryThanSmallOnes) {
    hand_back_large_blocks();  // as the game does
    constexpr std::size_t kMegabyte = 1 << 20;
    const Opening small = open_list_of_pictures(64);
    const Opening huge = open_list_of_pictures(4096);
    EXPECT_LT(huge.longest_frame, in_this_build(std::chrono::milliseconds(50)));
    if (kFreedMemoryHeldBack) return;
    EXPECT_LT(huge.memory_gained, small.memory_gained + 30 * kMegabyte)
        << small.memory_gained / kMegabyte << " MB for small ones, " << huge.memory_gained / kMegabyte << " MB";
}

}  // namespace
}  // namespace kestrane::test
