/*
 * Plays the shell's sounds through a silent Audio and checks which channel each lands on and at
 * what volume. The switches for sounds and music are plain fields that Sounds goes on reading, so
 * a test flips them in the middle of a run.
 */
#include "shell/sounds.h"

#include <gtest/gtest.h>

#include "platform/core/console.h"
#include "tests/support/temp_folders.h"

namespace kestrane {
namespace {

class SoundsTest : public testing::Test {
protected:
    // 120 updates at 60 a second, enough for a change of music to fade to its end.
    void run_two_seconds() {
        for (int frame = 0; frame < 120; ++frame) audio.update();
    }

    // Stays above audio and sounds, so that faults raised while they load are counted.
    const int faults_before = console::fault_count();
    test::TempFolders folders;
    Audio audio{folders.resources, Audio::Output::silent};
    bool sounds_on = true;
    bool music_on = true;
    Sounds sounds{audio, sounds_on, music_on};
};

TEST_F(SoundsTest, EveryHandleHasItsFile) {
    EXPECT_EQ(console::fault_count(), faults_before);
}

TEST_F(SoundsTest, InterfaceSoundsFillTheEventChannelsAndThenAnyOther) {
    // Had the muted menu sound taken a channel, the loop below would find menu_yes there.
    sounds_on = false;
    sounds.menu_yes_play();
    sounds.play_on(channel::kShutter, sounds.hik);

    sounds_on = true;
    sounds.start_menu_music();
    for (int channel = channel::kFirstEvent; channel <= Audio::kChannels; ++channel) {
        sounds.menu_no_play();
        EXPECT_EQ(audio.sound_on(channel), sounds.menu_no) << channel;
    }
    sounds.menu_yes_play();
    EXPECT_EQ(audio.sound_on(2), sounds.menu_yes);
}

TEST_F(SoundsTest, MusicRunsMutedUntilItIsSwitchedOn) {
    music_on = false;
    sounds.start_menu_music();
    sounds.enter_garage_music();
    sounds.leave_garage_music();
    run_two_seconds();
    EXPECT_EQ(audio.sound_on(channel::kMenuMusic), sounds.fon);
    EXPECT_EQ(audio.volume(channel::kMenuMusic), 0);
    EXPECT_FALSE(audio.is_playing(channel::kGarageMusic));

    music_on = true;
    sounds.enter_garage_music();
    sounds.leave_garage_music();
    run_two_seconds();
    EXPECT_EQ(audio.volume(channel::kMenuMusic), 1);
    EXPECT_EQ(audio.volume(channel::kGarageMusic), 0);
}

}  // namespace
}  // namespace kestrane
