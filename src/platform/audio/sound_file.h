// Reads a mono or stereo WAV or MP3 file as 16-bit samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/result.h"

namespace kestrane::audio {

class SoundFile {
public:
    static Result<SoundFile> open(const std::filesystem::path& path);

    int sample_rate() const { return sample_rate_; }
    int channels() const { return channels_; }
    /// The length, in samples of one channel.
    std::int64_t frames() const { return frames_; }

    /// The next `frames` frames, interleaved; fewer at the file's end, unless `loop` carries on from its start.
    std::vector<std::int16_t> read(std::int64_t frames, bool loop = false);

private:
    struct Decoder;
    SoundFile() = default;

    std::shared_ptr<Decoder> decoder_;
    int sample_rate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace kestrane::audio
