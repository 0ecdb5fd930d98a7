// A host that never takes a connection: the probes run beside the frames, at start-up and on "online", and the
// game goes on offline.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/runtime/platform.h"
#include "shell/store/documents.h"
#include "shell/store/setting_file.h"
#include "tests/support/player/player.h"
#include "tests/support/silent_host.h"
#include "tests/support/stopwatch.h"
#include "tests/support/wall_clock.h"

namespace kestrane::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto kLongestGap = in_this_build(milliseconds(50));
/// Beyond the probe's time-out of 3 s.
constexpr auto kPatience = std::chrono::seconds(6);

/// A window's pace, which leaves the player's files as long to be made on the logo as they have in a window.
constexpr auto kFramePace = std::chrono::microseconds(16'667);

/// Runs the game a frame at a time, at a window's pace, and keeps the longest time that one frame took. The requests
/// and pictures that the driver has in before each frame are waited for outside it: a window does not wait for them.
struct FrameWatch {
    void frames(int count) {
        Platform& platform = player->platform();
        for (int frame = 0; frame < count; ++frame) {
            platform.network.wait_until_idle();
            platform.decoder.wait_until_idle();
            const Stopwatch frame_time;
            platform.run_frame();
            longest = std::max(longest, frame_time.elapsed());
            std::this_thread::sleep_for(kFramePace);
        }
    }

    /// Until `done` holds or the patience runs out.
    template <class Done>
    void frames_until(Done done) {
        for (const auto end = Clock::now() + kPatience; !done() && Clock::now() < end;) frames(1);
    }

    Player& player;
    Stopwatch::Duration longest{};
};

Vec2 centre_of(Player& player, std::string_view text) {
    for (const VisibleText& shown : player->texts()) {
        if (shown.text == text) return shown.centre;
    }
    ADD_FAILURE() << "no text " << text << ": " << player.sees(text).message();
    return {};
}

/// The documents that a first start leaves, offline: the logo of a later one has none of the player's files to make.
/// Those it makes it syncs to the disk, which a busy disk can take a while over.
void lay_out_returning_player(const Folders& folders) {
    Player first;
    first.start();
    std::filesystem::copy(first.folders().documents, folders.documents,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

TEST(SilentHost, TheProbesHoldUpNoFrameAndTheGameGoesOnOffline) {
    const SilentHost host;
    // Frames that keep time, as a window's do: the logo reads the player's files once they are made, rather than
    // waiting for them at its second frame as it does frame by frame.
    const auto keep_time = [](Platform& platform) { platform.system.frames_keep_time = true; };
    Player player({.server = host.server(), .driver = {.prepare = keep_time, .wait_for_probes = false}});
    lay_out_returning_player(player.folders());

    const Stopwatch launch;
    player.launch();
    EXPECT_LT(launch.elapsed(), in_this_build(milliseconds(500))) << "The first frame waits for nothing.";
    FrameWatch start_up{player};
    start_up.frames_until([&] { return player->where() == "menu"; });
    EXPECT_LT(start_up.longest, kLongestGap);
    ASSERT_EQ(player->where(), "menu") << "The logo hands over once the probe has given up.";
    EXPECT_TRUE(player->gWS().off);
    player->wait(3000);  // Until the menu has slid in.

    // A press, and a second one while the first waits.
    FrameWatch press{player};
    const Vec2 online = centre_of(player, "online");
    for (int time = 0; time < 2; ++time) {
        player->mouse(online);
        press.frames(1);
        player->mouse(online, true);
        press.frames(3);
        player->mouse(online);
        press.frames(3);
    }
    press.frames_until([&] { return bool(player.sees("No connection")); });
    EXPECT_LT(press.longest, kLongestGap);
    EXPECT_TRUE(player.sees("No connection"));
    EXPECT_EQ(player->where(), "menu");
}

/// How long after the player quits the game has ended: its window would be gone and its process over.
Stopwatch::Duration time_to_end(std::optional<Player>& player) {
    const Stopwatch quit;
    player.reset();
    return quit.elapsed();
}

TEST(SilentHost, TheGameEndsAtOnceWhileAProbeWaits) {
    constexpr auto kPromptly = in_this_build(milliseconds(300));
    const SilentHost host;
    const PlayerOptions options{.server = host.server(), .driver = {.wait_for_probes = false}};
    std::optional<Player> on_the_logo(options), in_the_menu(options);
    for (Player& player : {std::ref(*on_the_logo), std::ref(*in_the_menu)}) {
        prepare_documents(player.folders(), SettingFile().control, HelpFlags::load(player.folders()));
        player.launch();
    }

    (*on_the_logo)->frames(10);
    EXPECT_EQ((*on_the_logo)->where(), "logo") << "The start-up's probe is still on its way.";
    EXPECT_LT(time_to_end(on_the_logo), kPromptly);

    Player& player = *in_the_menu;
    FrameWatch{player}.frames_until([&] { return player->where() == "menu"; });
    player->wait(3000);
    player.tap_text("online");
    player->wait(200);
    player.tap_text("quit");
    player->wait(1000);
    player.tap_text("sure");
    player->wait(100);
    ASSERT_TRUE(player->has_quit());
    EXPECT_FALSE(player.sees("No connection")) << "The probe on \"online\" is still on its way.";
    EXPECT_LT(time_to_end(in_the_menu), kPromptly);
}

}  // namespace
}  // namespace kestrane::test
