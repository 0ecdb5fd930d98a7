// Sounds and music on 32 numbered channels, timed by the game clock.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane {

namespace audio {
struct Channel;
struct Clip;
class Speaker;
}  // namespace audio

/// A loaded sound or piece of music, cheap to copy. The default one plays nothing.
class Sound {
public:
    Sound() = default;

    explicit operator bool() const { return clip_ != nullptr; }
    bool operator==(const Sound&) const = default;

private:
    friend class Audio;
    explicit Sound(audio::Clip* clip) : clip_(clip) {}

    audio::Clip* clip_ = nullptr;
};

struct PlayOptions {
    /// Without one, the first free channel.
    std::optional<int> channel;
    bool loop = false;
    double fade_in_ms = 0;
};

/// Whether a channel is busy depends on game frames alone, never on the sound device, so a silent run behaves
/// exactly like a heard one. Channels are numbered from 1; any other number is an error and throws.
class Audio {
public:
    static constexpr int kChannels = 32;

    /// `device` falls back to silence on a machine without one.
    enum class Output { device, silent };

    Audio(std::filesystem::path resources, Output output);
    ~Audio();

    /// Keeps the sound libraries' own lines about a missing device off the standard error, where the game says so in
    /// a line of its own. Call it first thing in `main`, before any other thread starts.
    static void quiet_device_libraries();

    /// `name` is a WAV or MP3 file in the resource folder. It is decoded whole, when it is first played.
    Sound load_sound(std::string_view name);
    /// The same for music, which is decoded piece by piece while it plays.
    Sound load_stream(std::string_view name);

    /// Starts `sound` at pitch 1 and gives its channel. Does nothing when that channel is busy.
    std::optional<int> play(Sound sound, const PlayOptions& options = {});
    void stop(int channel);
    /// Fades the channel's sound away and then stops it. The channel keeps its volume for the next sound.
    void fade_out(int channel, double ms);
    /// The playback rate of the sound now on the channel: 2 is an octave up, and over in half the time.
    void set_pitch(int channel, double pitch);

    /// From 0 to 1; it starts at 1 and outlives the channel's sound. Ends a `fade` in progress.
    void set_volume(int channel, double volume);
    /// Moves the channel's volume evenly to `volume`, whether or not anything plays.
    void fade(int channel, double volume, double ms);

    bool is_playing(int channel) const;
    /// The first idle channel numbered `from` or above.
    std::optional<int> free_channel(int from = 1) const;
    /// The sound now on the channel, if any.
    Sound sound_on(int channel) const;
    double volume(int channel) const;
    double pitch(int channel) const;

    /// Advances every channel by one frame (1/60 s). The device hears of changes only here, so a sound that is
    /// started and stopped or muted within one frame makes no blip.
    void update();

private:
    Sound load(std::string_view name, bool streamed);
    audio::Channel& at(int channel);
    const audio::Channel& at(int channel) const;

    std::filesystem::path resources_;
    std::vector<std::unique_ptr<audio::Clip>> clips_;
    std::vector<audio::Channel> channels_;
    /// Opening the sound device waits for the system's sound server, which the first frame need not: it opens on a
    /// thread of its own and plays from the first frame after.
    std::future<std::unique_ptr<audio::Speaker>> opening_;
    std::unique_ptr<audio::Speaker> speaker_;
};

}  // namespace kestrane
