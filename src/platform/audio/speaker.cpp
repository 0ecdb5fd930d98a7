#include "platform/audio/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <dlfcn.h>

#include <cstdlib>

#include <array>
#include <map>
#include <vector>

#include "platform/audio/channel.h"
#include "platform/audio/clip.h"
#include "platform/core/console.h"

namespace kestrane::audio {
namespace {

/// A stream is decoded about a second and a half ahead, which rides out the longest scene change.
constexpr int kStreamBuffers = 8;
constexpr int kStreamBufferFrames = 8192;
/// Stopping a source in mid-wave clicks. It is muted instead, which the mixer smooths, and freed a little later.
constexpr int kMutedFrames = 6;

/// False when the file has nothing more to give.
bool fill(ALuint buffer, SoundFile& file, std::int64_t frames, bool loop) {
    const std::vector<std::int16_t> samples = file.read(frames, loop);
    if (samples.empty()) return false;
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.sample_rate());
    return true;
}

/// One voice on the device.
class Source {
public:
    Source(ALuint whole_sound, bool loop) {
        alGenSources(1, &id_);
        alSourcei(id_, AL_BUFFER, static_cast<ALint>(whole_sound));
        alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

    Source(SoundFile stream, bool loop) : stream_(std::move(stream)), loop_stream_(loop) {
        alGenSources(1, &id_);
        alGenBuffers(kStreamBuffers, stream_buffers_.data());
        for (ALuint buffer : stream_buffers_) queue(buffer);
    }

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    ~Source() {
        alDeleteSources(1, &id_);
        if (stream_) alDeleteBuffers(kStreamBuffers, stream_buffers_.data());
    }

    void play(double gain, double pitch) {
        alSourcef(id_, AL_GAIN, static_cast<float>(gain));
        alSourcef(id_, AL_PITCH, static_cast<float>(pitch));
        if (stream_) {
            // A stream that ran dry during a stall has stopped, and is started again.
            const bool running = playing();
            refill();
            if (!running && query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(id_);
        } else if (query(AL_SOURCE_STATE) == AL_INITIAL) {
            alSourcePlay(id_);
        }
    }

    void mute() {
        alSourcef(id_, AL_GAIN, 0);
        muted_frames_left_ = kMutedFrames;
    }

    /// For a source that has left its channel; call once a frame.
    bool died_away() { return !playing() || (muted_frames_left_ && --*muted_frames_left_ == 0); }

private:
    bool playing() const { return query(AL_SOURCE_STATE) == AL_PLAYING; }

    ALint query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id_, property, &value);
        return value;
    }

    void queue(ALuint buffer) {
        if (fill(buffer, *stream_, kStreamBufferFrames, loop_stream_)) alSourceQueueBuffers(id_, 1, &buffer);
    }

    void refill() {
        for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(id_, 1, &buffer);
            queue(buffer);
        }
    }

    ALuint id_ = 0;
    std::optional<SoundFile> stream_;
    bool loop_stream_ = false;
    std::array<ALuint, kStreamBuffers> stream_buffers_{};
    std::optional<int> muted_frames_left_;
};

class DeviceSpeaker final : public Speaker {
public:
    DeviceSpeaker(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
    }

    ~DeviceSpeaker() override {
        slots_.clear();
        leaving_.clear();
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void follow(std::span<const Channel> channels) override {
        std::erase_if(leaving_, [](const auto& source) { return source->died_away(); });
        slots_.resize(channels.size());
        for (std::size_t i = 0; i < channels.size(); ++i) follow(channels[i], slots_[i]);
    }

private:
    struct Slot {
        std::unique_ptr<Source> source;
        std::uint64_t starts = 0;
    };

    void follow(const Channel& channel, Slot& slot) {
        const bool replaced = slot.starts != channel.starts;
        slot.starts = channel.starts;
        if (slot.source && (replaced || !channel.voice)) {
            // The device lags the game a little, so a sound that merely ran out is left to finish.
            if (replaced || channel.cut_short) slot.source->mute();
            leaving_.push_back(std::move(slot.source));
        }
        if (!channel.voice) return;

        const Voice& voice = *channel.voice;
        if (replaced) slot.source = make_source(voice);
        if (slot.source) slot.source->play(channel.volume.value() * voice.envelope.value(), voice.pitch);
    }

    std::unique_ptr<Source> make_source(const Voice& voice) {
        if (!buffers_.contains(voice.clip)) {
            std::optional<SoundFile> file = voice.clip->open();
            if (!file) return nullptr;
            if (voice.clip->streamed) return std::make_unique<Source>(std::move(*file), voice.loop);

            ALuint& buffer = buffers_[voice.clip];
            alGenBuffers(1, &buffer);
            fill(buffer, *file, file->frames(), false);
        }
        return std::make_unique<Source>(buffers_[voice.clip], voice.loop);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<const Clip*, ALuint> buffers_;
    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<Source>> leaving_;
};

/// The system's sound layer reports each configuration it fails to find through a handler of its own, which prints
/// to the standard error by default.
using SoundLayerHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                   ...);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

/// The sound library loads the system's sound layer when it first looks for a device, and finds the same copy loaded
/// here, with its handler set. The copy stays loaded for the rest of the program. Without the layer there is nothing
/// to quiet.
void quiet_sound_layer() {
    void* layer = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!layer) return;
    const auto set_handler = reinterpret_cast<int (*)(SoundLayerHandler)>(dlsym(layer, "snd_lib_error_set_handler"));
    if (set_handler) set_handler(say_nothing);
}

ALCdevice* open_quietly() {
    quiet_sound_layer();
    return alcOpenDevice(nullptr);
}

}  // namespace

void Speaker::quiet_library() {
    // A level the player has chosen stands.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

std::unique_ptr<Speaker> Speaker::open() {
    if (ALCdevice* device = open_quietly()) {
        if (ALCcontext* context = alcCreateContext(device, nullptr)) {
            return std::make_unique<DeviceSpeaker>(device, context);
        }
        alcCloseDevice(device);
    }
    console::print("No sound device: the game runs silently.");
    return nullptr;
}

}  // namespace kestrane::audio
