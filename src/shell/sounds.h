// Every sound and piece of music of the game, and the ways in which all screens play them.
#pragma once

#include <array>

#include "platform/audio/audio.h"

namespace kestrane {

/// Who plays where. The ride keeps the channels from 2 to 14 to itself.
namespace channel {
inline constexpr int kMenuMusic = 1;
inline constexpr int kRideMusic = 5;
inline constexpr int kRewardArrival = 16;
inline constexpr int kRewardOpening = 17;  ///< the key, the glow and coins
inline constexpr int kRewardPrize = 18;    ///< a finish's gold medal; silver and bronze take the next two
inline constexpr int kGarageMusic = 25;
inline constexpr int kFirstEvent = 26;  ///< short sounds take the first free channel from here up
inline constexpr int kTutorialTick = 26;
inline constexpr int kShutter = 28;
}  // namespace channel

/// The lists count from 0: vehicle 1 has `gaz_sound[0]`.
struct SoundHandles {
    explicit SoundHandles(Audio& audio);

    Sound fon;                       ///< menu music
    Sound help_s;                    ///< garage music
    std::array<Sound, 3> gamemusic;  ///< ride music

    Sound hik;    ///< the level photo's shutter
    Sound tap_s;  ///< a tutorial letter
    Sound menu_yes, menu_no, menu_tab, menu_bm;

    Sound coins_add;
    Sound open_chest_s, key_chest_s, get_chest_s;
    Sound add_box_sound, light_sound, open_box_sound;

    std::array<Sound, 9> gaz_sound;  ///< each vehicle's engine loop
    Sound road;                      ///< rolling
    Sound ride_sound;                ///< the sled's sliding
    /// The second engine loops and the throttle samples; `m` is the monster.
    Sound m_idle, motorbike_idle, atv_idle, mini_idle;
    std::array<Sound, 3> m_gas, motorbike_gas, atv_gas, mini_gas;

    Sound tuk;                           ///< a light knock of a wheel
    std::array<Sound, 3> bum_wheel;      ///< hard landings of the bicycle
    std::array<Sound, 4> bum_wheel_car;  ///< hard landings of the motor vehicles
    std::array<Sound, 3> blood_sound;
    std::array<Sound, 4> mina_sound;  ///< bomb explosions
    Sound min_sound, min_sound_end;   ///< a mine's ticking, and its last warning
    Sound portal_sound, star_sound, fin_sound;
};

class Sounds : public SoundHandles {
public:
    /// The player's two switches are read at every call, and must outlive this.
    Sounds(Audio& audio, const bool& sounds_on, const bool& music_on);

    // Effects. Each does nothing while sounds are off.

    /// A button that confirms or goes forward.
    void menu_yes_play() { play_event(menu_yes); }
    /// Back or cancel.
    void menu_no_play() { play_event(menu_no); }
    /// Another tab or page.
    void menu_tab_play() { play_event(menu_tab); }
    /// A key of the on-screen keyboard.
    void menu_bm_play() { play_event(menu_bm); }
    /// On the first free event channel; failing that, on any free channel.
    void play_event(Sound sound);
    /// Once, on `channel`, unless that is busy.
    void play_on(int channel, Sound sound);

    // Music. Every fade takes two seconds.

    /// Starts the menu music unless it runs already: fading in when music is on, otherwise muted.
    void start_menu_music();
    /// When music is on.
    void fade_in_menu_music();
    void fade_out_menu_music();
    /// When music is on, crosses from the menu music to the garage's.
    void enter_garage_music();
    /// When music is on, crosses back to the menu music.
    void leave_garage_music();

private:
    Audio& audio_;
    const bool& sounds_on_;
    const bool& music_on_;
};

}  // namespace kestrane
