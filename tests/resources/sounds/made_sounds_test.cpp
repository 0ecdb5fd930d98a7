// The made sound files, as the game's own decoder gives them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/audio/sound_file.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

// Gives each test the built resources folder, with file names counted from its root.
class MadeSounds : public testing::Test {
protected:
    audio::SoundFile open(const std::string& name) const { return *audio::SoundFile::open(folders.resources / name); }

    // Frames over frames per second. A frame holds one sample for every channel, so stereo is not
    // counted twice, and the cast keeps the fraction: 66150 frames at 44100 make 1.5 seconds.
    double seconds(const std::string& name) const {
        const audio::SoundFile file = open(name);
        return static_cast<double>(file.frames()) / file.sample_rate();
    }

    test::TempFolders folders;
};

/// The sharpest bend of the first channel's wave between two frames. A click is a very sharp one.
int sharpest_bend(const std::vector<std::int16_t>& samples, int channels, int from, int to) {
    int sharpest = 0;
    for (int frame = from; frame < to; ++frame) {
        // Samples of the channels alternate, so one step of `channels` stays on the first channel.
        // The frames just before `from` and at `to` are read too and must exist.
        const std::int16_t* at = &samples[frame * channels];
        // The second difference: a straight ramp 0, 100, 200 gives 0, while 100, 100, 500 gives
        // 400.
        sharpest = std::max(sharpest, std::abs(at[-channels] - 2 * at[0] + at[channels]));
    }
    return sharpest;
}

TEST_F(MadeSounds, LoopsJoinWithoutAClick) {
    constexpr int kAround = 4000;
    for (const char* name :
         {"menu_music.mp3", "sound/garage_music.mp3", "sound/ride_music_1.mp3", "sound/ride_music_2.mp3",
          "sound/ride_music_3.mp3", "sound/road.mp3", "sound/light_loop.mp3", "sound/ride.wav", "sound/skate.wav",
          "sound/motorbike/motorbike_idle.wav", "sound/motorbike/motorbike_idle2.wav", "sound/atv/atv_idle.wav",
          "sound/atv/atv_idle2.wav", "sound/mini/mini_idle.wav", "sound/mini/mini_idle2.wav",
          "sound/monster/Monster_idle.wav", "sound/monster/Monster_idle2.wav"}) {
        audio::SoundFile file = open(name);
        // Skips to 4000 frames before the end. The next 8000 then run over the end and on from the
        // beginning, so the join lies between frames 3999 and 4000.
        file.read(file.frames() - kAround);
        const auto samples = file.read(2 * kAround, /*loop=*/true);
        const int channels = file.channels();
        // The same recording sets the limit, so a rough engine may bend sharply at the join if it
        // does so elsewhere. Frames 3997 to 4002, around the join, are left out here and measured
        // below.
        const int elsewhere = std::max(sharpest_bend(samples, channels, 1, kAround - 3),
                                       sharpest_bend(samples, channels, kAround + 3, 2 * kAround - 1));
        EXPECT_LE(sharpest_bend(samples, channels, kAround - 3, kAround + 3), elsewhere) << name;
    }
}

TEST_F(MadeSounds, NothingClipsAfterDecoding) {
    // Files are limited 2 dB under full scale; an MP3 may overshoot that a little, but never reach 1 dB under.
    const int ceiling = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20));
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.resources)) {
        const auto extension = entry.path().extension();
        if (extension != ".wav" && extension != ".mp3") continue;
        audio::SoundFile file = *audio::SoundFile::open(entry.path());
        int peak = 0;
        // Widened to int first, so that -32768 has a positive counterpart.
        for (const std::int16_t sample : file.read(file.frames())) peak = std::max(peak, std::abs(int{sample}));
        EXPECT_LT(peak, ceiling) << entry.path().filename();
        ++files;
    }
    // Without this, an empty folder would pass with nothing measured.
    EXPECT_GE(files, 55);
}

TEST_F(MadeSounds, EveryPieceOfMusicLastsAMinuteOrMore) {
    for (const char* name : {"menu_music.mp3", "sound/garage_music.mp3", "sound/ride_music_1.mp3",
                             "sound/ride_music_2.mp3", "sound/ride_music_3.mp3"}) {
        EXPECT_GE(seconds(name), 60) << name;
    }
}

TEST_F(MadeSounds, ChestAndCoinSoundsLeaveTheirSharedChannelInTimeForTheNext) {
    EXPECT_LT(seconds("sound/open_chest.mp3"), 1.35);
    EXPECT_LT(seconds("sound/key_chest.mp3"), 0.55);
    EXPECT_LT(seconds("sound/coins_add.mp3"), 0.95);
}

}  // namespace
}  // namespace kestrane
