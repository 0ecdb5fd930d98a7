/*
 * Wraps libsndfile: opening checks the header and fixes the format, and each read continues where
 * the last one ended.
 */
#include "platform/audio/sound_file.h"

#include <fcntl.h>
#include <sndfile.h>

#include <cerrno>
#include <cstring>

namespace kestrane::audio {
namespace {

/// A header that claims more than this is damaged.
constexpr std::int64_t kLongestSeconds = 3600;

}  // namespace

// Copies of a SoundFile share this decoder, and with it one read position.
struct SoundFile::Decoder {
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

Result<SoundFile> SoundFile::open(const std::filesystem::path& path) {
    // Opened by descriptor: given a name ending in ".mp3", the decoder hunts noisily through any rubbish.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return Failure{std::strerror(errno)};

    SF_INFO info{};
    SoundFile sound;
    sound.decoder_ = std::make_shared<Decoder>();
    sound.decoder_->file.reset(sf_open_fd(descriptor, SFM_READ, &info, /*close_desc=*/SF_TRUE));
    if (!sound.decoder_->file) return Failure{sf_strerror(nullptr)};
    if (info.channels > 2) return Failure{"neither mono nor stereo"};
    // At 44100 Hz the limit is 158,760,000 frames. A sample rate of zero makes the limit zero, so
    // it is refused too and Clip::open can divide by the rate.
    if (info.frames <= 0 || info.frames > kLongestSeconds * info.samplerate) return Failure{"no usable length"};

    sound.sample_rate_ = info.samplerate;
    sound.channels_ = info.channels;
    sound.frames_ = info.frames;
    return sound;
}

std::vector<std::int16_t> SoundFile::read(std::int64_t frames, bool loop) {
    SNDFILE* file = decoder_->file.get();
    std::vector<std::int16_t> samples(frames * channels_);
    std::int64_t done = sf_readf_short(file, samples.data(), frames);
    // Rewinds as often as needed: a loop of 3000 frames fills 8192 as 3000, 3000 and 2192. A read
    // that yields nothing after rewinding must break, or this would never end.
    while (loop && done < frames && sf_seek(file, 0, SEEK_SET) == 0) {
        const std::int64_t more = sf_readf_short(file, samples.data() + done * channels_, frames - done);
        if (more <= 0) break;
        done += more;
    }
    samples.resize(done * channels_);
    return samples;
}

}  // namespace kestrane::audio
