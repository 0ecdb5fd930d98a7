// A level's picture: its whole track, fitted into the frame, drawn without the game's renderer.
#pragma once

#include <vector>

#include "editor/level_file/level.h"
#include "platform/display/bitmap.h"

namespace kestrane::levels {

inline constexpr PixelSize kPictureSize{400, 240};

/// The whole track, fitted into the picture.
Bitmap draw_track(const Level& level, const std::vector<LevelLine>& ceilings = {}, PixelSize size = kPictureSize);

/// The busiest stretch of the track, big enough to make out: the picture on the level's tile.
Bitmap draw_thumbnail(const Level& level, const std::vector<LevelLine>& ceilings = {}, PixelSize size = kPictureSize);

/// Pictures side by side, `columns` to a row, for looking over a world at once.
Bitmap contact_sheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace kestrane::levels
