// One sound file that the game has asked for, and what is known of it.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/audio/sound_file.h"

namespace kestrane::audio {

struct Clip {
    std::filesystem::path path;
    bool streamed = false;
    /// Known once the file has been opened.
    std::optional<double> seconds;
    /// Found missing or corrupt, and reported: it plays no more.
    bool broken = false;

    /// Opens the file and notes its length, or reports the fault (once).
    std::optional<SoundFile> open();
    /// Reads only the file's header, and only the first time.
    bool playable();
};

}  // namespace kestrane::audio
