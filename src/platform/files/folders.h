// The three places where the game keeps files.
#pragma once

#include <filesystem>

namespace kestrane {

using Path = std::filesystem::path;

struct Folders {
    Path resources;  ///< What ships with the game; never written.
    Path documents;  ///< The player's progress, settings and levels.
    Path temporary;  ///< Downloads that need not outlive the run.
};

}  // namespace kestrane
