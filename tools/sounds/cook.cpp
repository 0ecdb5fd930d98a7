/*
 * Works through a recipe from top to bottom, keeping patches in a table and writing each sound or
 * song as soon as it is made. A block is given only the patches above it, so a patch must precede
 * its users. A failure stops the run and leaves the files already written in place.
 */
#include "sounds/cook.h"

#include <sndfile.h>

#include <memory>

#include "sounds/effect.h"
#include "sounds/song.h"

namespace kestrane::synth {
namespace {

/// From 0, the best, to 1. Effects get the best: they are small, and their loops must join after decoding.
constexpr double kEffectCompression = 0;
// Passed on for MP3 only; a WAV ignores it.
constexpr double kSongCompression = 0.35;

Patch read_patch(const Block& block) {
    Patch patch;
    for (const Line& line : block.lines) {
        patch.push_back(Layer::read(line));
        // Must follow `Layer::read`, as it refuses the settings that nothing has asked for.
        line.reject_unread_settings();
    }
    block.head.reject_unread_settings();
    return patch;
}

void write(const std::filesystem::path& path, const Recording& recording, double compression) {
    const bool mp3 = path.extension() == ".mp3";
    if (!mp3 && path.extension() != ".wav") throw std::runtime_error(path.string() + ": neither WAV nor MP3");

    // Needs at least one channel, and the others as long as the first.
    const std::size_t frames = recording.front().size();
    Samples interleaved;
    interleaved.reserve(frames * recording.size());
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Samples& samples : recording) interleaved.push_back(samples[i]);
    }

    std::filesystem::create_directories(path.parent_path());
    SF_INFO info{.samplerate = kSampleRate,
                 .channels = static_cast<int>(recording.size()),
                 .format = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    // The encoder takes its level only before the first samples are written.
    if (file && mp3) sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    const auto count = static_cast<sf_count_t>(frames);
    // Counts frames, not samples, and a short write is a failure too. When opening failed, the
    // null handle makes `sf_strerror` tell why.
    if (!file || sf_writef_float(file.get(), interleaved.data(), count) != count) {
        throw std::runtime_error(path.string() + ": " + sf_strerror(file.get()));
    }
}

}  // namespace

void cook(const std::vector<Block>& recipe, const std::filesystem::path& folder) {
    Patches patches;
    for (const Block& block : recipe) {
        const std::string& kind = block.head.word(0);
        const std::string& name = block.head.word(1);
        if (kind == "patch") {
            // Effect lines look among the patches first, so a patch named like a wave would hide
            // it.
            if (wave_named(name) || patches.contains(name)) block.head.fail("the name \"" + name + "\" is taken");
            patches[name] = read_patch(block);
        } else if (kind == "sound") {
            write(folder / name, make_effect(block, patches), kEffectCompression);
        } else if (kind == "song") {
            write(folder / name, make_song(block, patches), kSongCompression);
        } else {
            block.head.fail("\"" + kind + "\" is not a patch, a sound or a song");
        }
    }
}

}  // namespace kestrane::synth
