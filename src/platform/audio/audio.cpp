/*
 * Turns the game's calls into changes to plain channel records, which reach the sound device only
 * through update(). Loading gives out handles to clips kept here, and playing puts a voice for
 * such a clip on an idle channel, where later calls adjust or end it. Nothing is read back from
 * the device, so the channels run the same whether the speaker arrives late or not at all.
 */
#include "platform/audio/audio.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/audio/channel.h"
#include "platform/audio/clip.h"
#include "platform/audio/speaker.h"

namespace kestrane {
namespace {

constexpr double kLowestPitch = 0.05;
constexpr double kHighestPitch = 8;

/// Volumes and pitches come straight from the physics, so a NaN must land in the range too.
double within(double value, double low, double high) {
    // Comparing NaN with low is false, so a NaN pitch becomes 0.05 and a NaN volume 0; std::clamp
    // would pass it through.
    return value > low ? std::min(value, high) : low;
}

std::size_t index_of(int channel) {
    if (channel < 1 || channel > Audio::kChannels) throw std::out_of_range(fmt::format("no audio channel {}", channel));
    return channel - 1;
}

}  // namespace

Audio::Audio(std::filesystem::path resources, Output output) : resources_(std::move(resources)), channels_(kChannels) {
    if (output == Output::device) opening_ = std::async(std::launch::async, audio::Speaker::open);
}

// Defined here because the header only declares the audio types. Members go in reverse order, the
// speaker before the clips it refers to, and the future from std::async waits for an opening still
// under way.
Audio::~Audio() = default;

void Audio::quiet_device_libraries() {
    audio::Speaker::quiet_library();
}

Sound Audio::load_sound(std::string_view name) {
    return load(name, false);
}

Sound Audio::load_stream(std::string_view name) {
    return load(name, true);
}

Sound Audio::load(std::string_view name, bool streamed) {
    std::filesystem::path path = resources_ / name;
    for (const auto& clip : clips_) {
        if (clip->streamed == streamed && clip->path.native() == path.native()) return Sound(clip.get());
    }
    // Each clip has its own allocation, so the pointers held by sounds and voices stay valid when
    // the vector grows.
    clips_.push_back(std::make_unique<audio::Clip>(audio::Clip{.path = std::move(path), .streamed = streamed}));
    audio::Clip& clip = *clips_.back();
    // A missing file is reported at once, though a corrupt one can only be found out when it is opened.
    if (std::error_code ignored; !std::filesystem::exists(clip.path, ignored)) clip.open();
    return Sound(&clip);
}

std::optional<int> Audio::play(Sound sound, const PlayOptions& options) {
    const std::optional<int> channel = options.channel ? options.channel : free_channel();
    // A bad channel number throws here even when the sound is empty. playable() comes last as it
    // may open the file; it also notes the clip's length, which Channel::advance_voice reads
    // unchecked.
    if (!channel || is_playing(*channel) || !sound || !sound.clip_->playable()) return std::nullopt;

    audio::Voice voice{.clip = sound.clip_, .loop = options.loop};
    if (options.fade_in_ms > 0) {
        // update() advances the envelope before the speaker sees it, so a fade-in of 100 ms, or 6
        // frames, is first heard at 1/6.
        voice.envelope = audio::Ramp(0);
        voice.envelope.move_to(1, options.fade_in_ms);
    }
    at(*channel).start(voice);
    return channel;
}

void Audio::stop(int channel) {
    at(channel).stop();
}

void Audio::fade_out(int channel, double ms) {
    auto& voice = at(channel).voice;
    if (!voice) return;
    // Falls from the envelope's present level, so fading out during a fade-in makes no jump.
    voice->envelope.move_to(0, ms);
    voice->fading_out = true;
}

void Audio::set_pitch(int channel, double pitch) {
    if (auto& voice = at(channel).voice) voice->pitch = within(pitch, kLowestPitch, kHighestPitch);
}

void Audio::set_volume(int channel, double volume) {
    at(channel).volume = audio::Ramp(within(volume, 0, 1));
}

void Audio::fade(int channel, double volume, double ms) {
    at(channel).volume.move_to(within(volume, 0, 1), ms);
}

bool Audio::is_playing(int channel) const {
    return at(channel).voice.has_value();
}

std::optional<int> Audio::free_channel(int from) const {
    for (int channel = from; channel <= kChannels; ++channel) {
        if (!is_playing(channel)) return channel;
    }
    return std::nullopt;
}

Sound Audio::sound_on(int channel) const {
    const auto& voice = at(channel).voice;
    return voice ? Sound(voice->clip) : Sound();
}

double Audio::volume(int channel) const {
    return at(channel).volume.value();
}

double Audio::pitch(int channel) const {
    const auto& voice = at(channel).voice;
    return voice ? voice->pitch : 1;
}

void Audio::update() {
    for (audio::Channel& channel : channels_) channel.advance_levels();
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // get() leaves the future invalid, so this branch runs once. A null speaker means silence
        // from then on.
        speaker_ = opening_.get();
    }
    // Before the voices move on, so that a sound shorter than a frame is still heard.
    if (speaker_) speaker_->follow(channels_);
    for (audio::Channel& channel : channels_) channel.advance_voice();
}

audio::Channel& Audio::at(int channel) {
    return channels_[index_of(channel)];
}

const audio::Channel& Audio::at(int channel) const {
    return channels_[index_of(channel)];
}

}  // namespace kestrane
