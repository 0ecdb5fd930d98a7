/*
 * Drives Audio by calling update once a frame and checks which channels are busy, for how long and
 * how loud. Time is counted in updates and not by the clock: 60 make a second, so the half-second
 * test sound lasts 30. The AudioTest cases run once with silent output and once with a device, for
 * which OpenAL's null driver stands in. The other tests read a sound file directly and open the
 * speaker while another thread prints.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <thread>

#include "platform/audio/sound_file.h"
#include "platform/audio/speaker.h"
#include "platform/core/console.h"

namespace kestrane {
namespace {

/// A folder with "half.wav": half a second of samples that count up from 0.
class SoundFolder {
public:
    // Written at 2 * 4000 samples a second, these last 0.5 s. The count must stay below 32768,
    // since each sample holds its own index as a 16-bit number.
    static constexpr int kFrames = 4000;

    SoundFolder() {
        std::filesystem::create_directories(path);
        std::vector<short> samples(kFrames);
        std::iota(samples.begin(), samples.end(), 0);
        SF_INFO info{.samplerate = 2 * kFrames, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open((path / "half.wav").c_str(), SFM_WRITE, &info);
        sf_writef_short(file, samples.data(), kFrames);
        sf_close(file);
    }
    ~SoundFolder() { std::filesystem::remove_all(path); }

    // The process id keeps test programs that run side by side apart. Within one process the path
    // is the same each time, so only one folder may live at once.
    const std::filesystem::path path = testing::TempDir() + "kestrane-audio-" + std::to_string(getpid());
};

/// Every rule must hold alike with and without a device.
class AudioTest : public testing::TestWithParam<Audio::Output> {
protected:
    // Runs before the first fixture is built, and so before its Audio can open a device.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) audio.update();
    }

    // A result of 1000 means that the channel never fell idle.
    int frames_until_idle(int channel) {
        int frames = 0;
        for (; audio.is_playing(channel) && frames < 1000; ++frames) audio.update();
        return frames;
    }

    // Declared before audio, which needs the path, and therefore removed only after audio is gone.
    SoundFolder folder;
    Audio audio{folder.path, GetParam()};
    Sound sound = audio.load_sound("half.wav");
    Sound stream = audio.load_stream("half.wav");
};

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTest, testing::Values(Audio::Output::silent, Audio::Output::device));

TEST_P(AudioTest, AChannelIsBusyForTheSoundsLengthAtItsPitch) {
    audio.play(sound, {.channel = 4});
    // At double pitch the 0.5 s pass in 0.25 s, which is 15 updates.
    audio.set_pitch(4, 2);
    EXPECT_EQ(frames_until_idle(4), 15);

    audio.play(stream, {.channel = 4});
    EXPECT_EQ(frames_until_idle(4), 30) << "the pitch belonged to the sound before";

    audio.play(stream, {.channel = 4, .loop = true});
    EXPECT_EQ(frames_until_idle(4), 1000);
    audio.stop(4);
    EXPECT_FALSE(audio.is_playing(4));
}

TEST_P(AudioTest, ABusyChannelTakesNoOtherSound) {
    EXPECT_EQ(audio.play(sound, {.channel = 26}), 26);
    run(10);
    // The refused sound must not disturb the one playing: 10 of its 30 updates are over, so 20
    // remain below.
    EXPECT_EQ(audio.play(stream, {.channel = 26}), std::nullopt);
    EXPECT_EQ(audio.sound_on(26), sound);
    EXPECT_EQ(audio.free_channel(26), 27);
    EXPECT_EQ(frames_until_idle(26), 20);

    // Without a channel given, play takes the lowest free one, counting from 1. Channel 26 has run
    // out above, so all are free.
    for (int channel = 1; channel <= Audio::kChannels; ++channel) EXPECT_EQ(audio.play(sound), channel);
    EXPECT_EQ(audio.play(sound), std::nullopt);
    EXPECT_THROW(audio.stop(0), std::out_of_range);
}

TEST_P(AudioTest, VolumeBelongsToTheChannel) {
    // 2000 ms are 120 updates, so half the way down is reached after 60.
    audio.fade(1, 0, 2000);
    run(60);
    EXPECT_NEAR(audio.volume(1), 0.5, 1e-9);
    run(60);
    EXPECT_EQ(audio.volume(1), 0);

    audio.fade(1, 1, 2000);
    // A volume set directly ends the fade under way, and the fade-in that follows leads to 0.3,
    // not to 1. The 200 updates outlast both, so a fade still at work would show.
    audio.set_volume(1, 0.3);
    audio.play(sound, {.channel = 1, .fade_in_ms = 2000});
    run(200);
    EXPECT_EQ(audio.volume(1), 0.3);

    audio.set_volume(1, 1.7);
    EXPECT_EQ(audio.volume(1), 1);
}

TEST_P(AudioTest, FadingOutStopsTheSoundWhateverHappensToTheVolume) {
    // Looped, so that only the fade-out can end it: 500 ms are 30 updates.
    audio.play(sound, {.channel = 13, .loop = true});
    audio.fade_out(13, 500);
    audio.set_volume(13, 0.75);
    EXPECT_EQ(frames_until_idle(13), 30);
    EXPECT_EQ(audio.volume(13), 0.75);
}

TEST_P(AudioTest, AMissingOrCorruptSoundIsOneFaultAndPlaysNothing) {
    std::ofstream(folder.path / "corrupt.mp3") << "This is no sound at all, whatever its name says.";
    for (const char* name : {"missing.wav", "corrupt.mp3"}) {
        const int faults = console::fault_count();
        // Loading the same bad name twice may count one fault only, and playing the result none.
        EXPECT_EQ(audio.play(audio.load_sound(name)), std::nullopt);
        EXPECT_EQ(audio.play(audio.load_sound(name)), std::nullopt);
        run(1);
        EXPECT_EQ(console::fault_count(), faults + 1) << name;
    }
}

TEST(SoundFileTest, ALoopedReadCarriesOnFromTheStartWithoutAGap) {
    const SoundFolder folder;
    auto file = audio::SoundFile::open(folder.path / "half.wav");
    // Leaves two samples, so the looped read of four takes 3998 and 3999 and then 0 and 1. The
    // plain read after it starts at sample 2 and stops at the end, two short of a full file.
    file->read(SoundFolder::kFrames - 2);
    EXPECT_THAT(file->read(4, true), testing::ElementsAre(3998, 3999, 0, 1));
    EXPECT_EQ(file->read(SoundFolder::kFrames).size(), SoundFolder::kFrames - 2);
}

// The window opens on another thread meanwhile, and what it says must get through.
TEST(NoSoundDevice, TheGamesOwnLineIsTheOnlyOnePrintedAndOtherThreadsAreHeard) {
    Audio::quiet_device_libraries();
    // The last argument replaces a value that the AudioTest suite may have set in this process.
    setenv("ALSOFT_DRIVERS", "alsa", 1);  // the system's own sound layer, which speaks up when it finds no card
    testing::internal::CaptureStderr();
    std::atomic<bool> opened = false;
    int said = 0;
    // Prints at least one line and goes on until the speaker's opening is over; the count is read
    // only after the join.
    std::thread window([&] {
        do {
            console::print("window");
            ++said;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        } while (!opened);
    });
    const std::unique_ptr<audio::Speaker> speaker = audio::Speaker::open();
    opened = true;
    window.join();
    const std::string printed = testing::internal::GetCapturedStderr();
    if (speaker) GTEST_SKIP() << "This machine has a sound device";

    std::string expected;
    for (int line = 0; line < said; ++line) expected += "window\n";
    std::string without_own = printed;
    const std::string own = "No sound device: the game runs silently.\n";
    // The game's line may fall anywhere between the window's. With it cut out, the rest must match
    // exactly, so a lost line or a library's message would show.
    const std::size_t at = without_own.find(own);
    ASSERT_NE(at, std::string::npos) << printed;
    without_own.erase(at, own.size());
    EXPECT_EQ(without_own, expected);
}

}  // namespace
}  // namespace kestrane
