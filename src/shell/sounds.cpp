/*
 * Loads the game's sounds and music once, at construction, and plays them according to the
 * player's two switches. Effects are simply skipped while sounds are off. Music works by volume:
 * tracks loop on fixed channels and are faded up or down, and nothing here stops them. So the menu
 * music has to be started once before its fades can be heard.
 */
#include "shell/sounds.h"

#include <fmt/format.h>

namespace kestrane {
namespace {

constexpr double kMusicFadeMs = 2000;

// `N` is deduced from both the array and the names, so a list with a name too many or too few does
// not compile.
template <std::size_t N>
void load_list(Audio& audio, std::array<Sound, N>& sounds, const char* const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i) sounds[i] = audio.load_sound(names[i]);
}

/// `pattern` has a place for the number, which counts from 1.
template <std::size_t N>
void load_numbered(Audio& audio, std::array<Sound, N>& sounds, fmt::format_string<std::size_t> pattern) {
    // With three places, "m_gas{}.wav" loads m_gas1.wav, m_gas2.wav and m_gas3.wav.
    for (std::size_t i = 0; i < N; ++i) sounds[i] = audio.load_sound(fmt::format(pattern, i + 1));
}

}  // namespace

SoundHandles::SoundHandles(Audio& audio) {
    // Music is opened with `load_stream`, the effects below with `load_sound`.
    fon = audio.load_stream("menu_music.mp3");
    help_s = audio.load_stream("sound/garage_music.mp3");
    gamemusic = {audio.load_stream("sound/ride_music_1.mp3"), audio.load_stream("sound/ride_music_2.mp3"),
                 audio.load_stream("sound/ride_music_3.mp3")};

    hik = audio.load_sound("camera.mp3");
    tap_s = audio.load_sound("sound/tap.wav");
    menu_yes = audio.load_sound("sound/okay.mp3");
    // One loaded sound serves both handles.
    menu_no = menu_tab = audio.load_sound("sound/click.wav");
    menu_bm = audio.load_sound("sound/menu_bm.mp3");

    coins_add = audio.load_sound("sound/coins_add.mp3");
    open_chest_s = audio.load_sound("sound/open_chest.mp3");
    key_chest_s = audio.load_sound("sound/key_chest.mp3");
    get_chest_s = audio.load_sound("sound/get_chest.mp3");
    add_box_sound = audio.load_sound("sound/add_box.mp3");
    light_sound = audio.load_sound("sound/light_loop.mp3");
    open_box_sound = audio.load_sound("sound/open_box.mp3");

    // The order is that of the vehicles, so moving a name gives a vehicle another engine. Vehicle
    // 1 at index 0 has the road sound, and vehicles 4 to 6 share the same file.
    load_list(audio, gaz_sound,
              {"sound/road.mp3", "sound/motorbike/motorbike_idle.wav", "sound/atv/atv_idle.wav", "sound/ride.wav",
               "sound/ride.wav", "sound/ride.wav", "sound/mini/mini_idle.wav", "sound/skate.wav",
               "sound/monster/Monster_idle.wav"});
    road = audio.load_sound("sound/road.mp3");
    ride_sound = audio.load_sound("sound/ride.wav");
    m_idle = audio.load_sound("sound/monster/Monster_idle2.wav");
    motorbike_idle = audio.load_sound("sound/motorbike/motorbike_idle2.wav");
    atv_idle = audio.load_sound("sound/atv/atv_idle2.wav");
    mini_idle = audio.load_sound("sound/mini/mini_idle2.wav");
    load_numbered(audio, m_gas, "sound/monster/m_gas{}.wav");
    load_numbered(audio, motorbike_gas, "sound/motorbike/motorbike_gas{}.wav");
    load_numbered(audio, atv_gas, "sound/atv/atv_gas{}.wav");
    load_numbered(audio, mini_gas, "sound/mini/mini_gas{}.wav");

    tuk = audio.load_sound("sound/tuk_hel.wav");
    load_list(audio, bum_wheel, {"sound/wheel.mp3", "sound/wheel2.mp3", "sound/wheel3.mp3"});
    load_numbered(audio, bum_wheel_car, "sound/whell_car_{}.mp3");
    load_numbered(audio, blood_sound, "sound/bl_{}.wav");
    load_list(audio, mina_sound, {"sound/mina.mp3", "sound/mina2.wav", "sound/mina3.wav", "sound/mina4.wav"});
    min_sound = audio.load_sound("sound/min_t.wav");
    min_sound_end = audio.load_sound("sound/min_end.mp3");
    portal_sound = audio.load_sound("sound/portal1.wav");
    star_sound = audio.load_sound("sound/star.mp3");
    fin_sound = audio.load_sound("sound/fin.wav");
}

// The base class loads every sound before the members are set, which is why it takes the parameter
// `audio` and not `audio_`.
Sounds::Sounds(Audio& audio, const bool& sounds_on, const bool& music_on)
    : SoundHandles(audio), audio_(audio), sounds_on_(sounds_on), music_on_(music_on) {}

void Sounds::play_event(Sound sound) {
    // The channel is looked up anew for each sound, so short sounds can overlap.
    if (sounds_on_) audio_.play(sound, {.channel = audio_.free_channel(channel::kFirstEvent)});
}

void Sounds::play_on(int channel, Sound sound) {
    if (sounds_on_) audio_.play(sound, {.channel = channel});
}

// The track starts even with music off, at volume 0, so that turning music on later needs only
// `fade_in_menu_music`.
void Sounds::start_menu_music() {
    audio_.play(fon, {.channel = channel::kMenuMusic, .loop = true});
    if (music_on_) {
        fade_in_menu_music();
    } else {
        audio_.set_volume(channel::kMenuMusic, 0);
    }
}

void Sounds::fade_in_menu_music() {
    if (music_on_) audio_.fade(channel::kMenuMusic, 1, kMusicFadeMs);
}

// Does not ask for the switch, so it can still silence the music once the player has turned it
// off.
void Sounds::fade_out_menu_music() {
    audio_.fade(channel::kMenuMusic, 0, kMusicFadeMs);
}

// With music off neither channel is touched, and the garage track is not started. With music on,
// both fades run over the same two seconds, so the tracks overlap.
void Sounds::enter_garage_music() {
    if (!music_on_) return;
    fade_out_menu_music();
    audio_.fade(channel::kGarageMusic, 1, kMusicFadeMs);
    audio_.play(help_s, {.channel = channel::kGarageMusic, .loop = true});
}

// Mirrors the entry, but starts nothing: the menu track is expected to be still looping at volume
// 0.
void Sounds::leave_garage_music() {
    if (!music_on_) return;
    fade_in_menu_music();
    audio_.fade(channel::kGarageMusic, 0, kMusicFadeMs);
}

}  // namespace kestrane
