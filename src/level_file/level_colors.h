// The colours in which a level is shown: as its file stores them, or turned to their opposites when the player has
// asked for inverted colours. The ride draws with these, and so do the pictures of the built-in levels.
#pragma once

#include "level_file/level.h"

namespace kestrane {

/// A solid line without a colour of its own is black, white when inverted.
constexpr Color shown_track_color(const LevelLine& line, bool inverted) {
    if (!line.color) return inverted ? kWhite : kDefaultTrackColor;
    return inverted ? line.color->inverted() : *line.color;
}

/// A scenery line without a colour of its own is grey, white when inverted.
constexpr Color shown_scenery_color(const LevelLine& line, bool inverted) {
    if (!line.color) return inverted ? kWhite : kDefaultSceneryColor;
    return inverted ? line.color->inverted() : *line.color;
}

/// White without a background of its own, black when inverted.
constexpr Color shown_background(const Level& level, bool inverted) {
    const Color background = level.background.value_or(kWhite);
    return inverted ? background.inverted() : background;
}

}  // namespace kestrane
