// The files `complete1` to `complete24`: the player's progress in each career world.
#pragma once

#include <string_view>

#include "platform/files/folders.h"

namespace kestrane {

struct MedalFile {
    int OpenLev = 0;  ///< The highest level finished, counted within the world; 0 for none.
    int medal1 = 0;   ///< Levels that stand at gold,
    int medal2 = 0;   ///< at silver,
    int medal3 = 0;   ///< and at bronze.

    int points() const { return 3 * medal1 + 2 * medal2 + medal3; }

    static Path path(const Folders& folders, int world);
    /// A value that is missing reads as 0. A file that holds anything but counts that fit the world counts as no
    /// progress: no level finished, no medals.
    static MedalFile load(const Folders& folders, int world);
    /// The cup screen's files go by the cup's name.
    static MedalFile load_cup(const Folders& folders, std::string_view cup);
    bool save(const Folders& folders, int world) const;
    bool save_cup(const Folders& folders, std::string_view cup) const;

    friend bool operator==(const MedalFile&, const MedalFile&) = default;
};

/// The points of all worlds together.
int stored_medal_points(const Folders& folders);

/// Notes a finished level. The world's progress never falls, nor passes `level_count`.
bool raise_open_level(const Folders& folders, int world, int level, int level_count);

}  // namespace kestrane
