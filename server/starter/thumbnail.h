// The picture of a starter level that its tile shows: the first stretch of its track, as the editor's photo would.
#pragma once

#include <string>

#include "level_file/level.h"

namespace kestrane::backend {

inline constexpr int kThumbnailWidth = 400, kThumbnailHeight = 240;  // pixels, as the editor's photos

/// A binary PPM picture.
std::string draw_thumbnail(const Level& level);

}  // namespace kestrane::backend
