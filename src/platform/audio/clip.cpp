/*
 * Opens a clip's file on request and remembers its length or its failure, so that a broken file is
 * neither tried nor reported twice.
 */
#include "platform/audio/clip.h"

#include <fmt/format.h>

#include "platform/core/console.h"

namespace kestrane::audio {

std::optional<SoundFile> Clip::open() {
    if (broken) return std::nullopt;
    Result<SoundFile> file = SoundFile::open(path);
    if (!file) {
        broken = true;
        console::fault(fmt::format("Cannot load the sound {}: {}", path.string(), file.error().message));
        return std::nullopt;
    }
    seconds = static_cast<double>(file->frames()) / file->sample_rate();
    return std::move(*file);
}

bool Clip::playable() {
    // The decoder is dropped at once; only the noted length matters here.
    if (!seconds) open();
    return !broken;
}

}  // namespace kestrane::audio
