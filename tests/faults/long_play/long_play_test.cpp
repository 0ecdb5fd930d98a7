// A long run of seeded random taps, drags and keys across the live screens, on desktop and phone, offline and
// against the real game server: nothing may crash or meet an unhandled error. `./check` plays a short one;
// `--frames=1000000` plays as long as asked, and is meant for the sanitizers' build:
//
//     build-sanitizers/bin/long_play_tests --frames=1000000 --seed=7
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "drive/riding.h"
#include "platform/files/files.h"
#include "shell/state/career_table.h"
#include "tests/support/player/random_gestures.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

struct LongPlay {
    /// Game frames in all, split evenly between the runs below.
    long frames = 100'000;
    std::uint32_t seed = 1;
};

LongPlay long_play;

/// Gestures on one screen before the next one is opened, whatever the gestures led to.
constexpr int kGesturesPerScene = 300;
/// One opening in so many is a ride on a career level instead, the way its grid starts one.
constexpr int kRideOneIn = 3;

class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed)
        : player_(player), gestures_(player, seed, {.holds = true, .whole_window = true}) {}

    /// Plays at least `frames` frames, and then to the end of the gesture.
    void play(long frames) {
        long played = 0;
        for (long gesture = 0; played < frames && !testing::Test::HasFatalFailure(); ++gesture) {
            if (gesture % kGesturesPerScene == 0) open_next();
            const std::int64_t before = player_->platform().clock.frame_number();
            play_one();
            const std::int64_t frames_played = player_->platform().clock.frame_number() - before;
            played += frames_played;
            frames_by_scene_[player_->where()] += frames_played;
            // Quitting ends the game: start it again on the same documents, as a player would.
            if (player_->has_quit()) player_.start();
        }
    }

    /// Where the frames went, for the log of a long run.
    const std::map<std::string, long>& frames_by_scene() const { return frames_by_scene_; }

private:
    void open_next() {
        if (pick(1, kRideOneIn) > 1 || built_levels().empty()) {
            return player_->scene(kLiveScenes[pick(0, std::size(kLiveScenes) - 1)]);
        }
        ride_career_level(*player_, built_levels()[pick(0, static_cast<int>(built_levels().size()) - 1)]);
    }

    /// The career's levels whose files the build has made.
    const std::vector<std::string_view>& built_levels() {
        if (built_levels_.empty()) {
            for (const CareerLevel& level : all_title_level()) {
                if (file_exists(player_.folders().resources / "Game" / level.title))
                    built_levels_.push_back(level.title);
            }
        }
        return built_levels_;
    }

    void play_one() { gestures_.play_one(); }
    int pick(int low, int high) { return gestures_.pick(low, high); }

    Player& player_;
    RandomGestures gestures_;
    std::map<std::string, long> frames_by_scene_;
    std::vector<std::string_view> built_levels_;
};

struct Setting {
    const char* device;
    bool online;
    PixelSize window;
};

constexpr Setting kSettings[] = {
    {"desktop", false, {800, 480}}, {"desktop", true, {1920, 1080}}, {"phone", true, {1024, 768}}};

class LongPlayTest : public testing::TestWithParam<Setting> {};

TEST_P(LongPlayTest, NeverCrashesNorMeetsAnUnhandledError) {
    const Setting& run = GetParam();
    TestServer server;
    // Something to find, open and ride in the community's lists.
    server.player("ann").publish("Hill");
    PlayerOptions options{.device = run.device, .driver = {.size = run.window, .seed = long_play.seed}};
    if (run.online) options.server = server.address();
    Player player(options);
    player.start();
    Monkey monkey(player, long_play.seed);
    monkey.play(long_play.frames / static_cast<long>(std::size(kSettings)));
    for (const auto& [scene, frames] : monkey.frames_by_scene())
        std::printf("%8ld frames in %s\n", frames, scene.c_str());
}

INSTANTIATE_TEST_SUITE_P(Runs, LongPlayTest, testing::ValuesIn(kSettings), [](const auto& info) {
    return std::string(info.param.device) + (info.param.online ? "Online" : "Offline");
});

/// The value of `--name=VALUE` in `argument`, if that is what it holds.
template <class Number>
bool read_flag(std::string_view argument, std::string_view name, Number& value) {
    const std::string prefix = "--" + std::string(name) + "=";
    if (!argument.starts_with(prefix)) return false;
    argument.remove_prefix(prefix.size());
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
    return error == std::errc() && end == argument.data() + argument.size();
}

}  // namespace
}  // namespace kestrane::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int index = 1; index < argc; ++index) {
        using kestrane::test::long_play, kestrane::test::read_flag;
        if (!read_flag(argv[index], "frames", long_play.frames) && !read_flag(argv[index], "seed", long_play.seed)) {
            std::fprintf(stderr, "Unknown argument %s; this takes --frames=N and --seed=N\n", argv[index]);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
