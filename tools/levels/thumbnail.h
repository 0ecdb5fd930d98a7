// A level's picture, drawn without the game's renderer as the ride draws the level: its sky, its scenery and solid
// lines at their thickness and in their colours, and its objects' pictures.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "level_file/level.h"
#include "platform/display/bitmap.h"

namespace kestrane::levels {

inline constexpr PixelSize kPictureSize{400, 240};

/// The pictures of the track objects, by file name. A kind without one is left out of the level's picture.
using ObjectPictures = std::map<std::string, Bitmap, std::less<>>;

/// From the game's resource folder; those that it lacks are missing.
ObjectPictures read_object_pictures(const std::filesystem::path& resources);

/// The whole track, fitted into the picture.
Bitmap draw_track(const Level& level, const ObjectPictures& pictures, PixelSize size = kPictureSize);

/// The picture on the level's tile: the busiest stretch of the track, as much of it as the ride shows at once.
Bitmap draw_thumbnail(const Level& level, const ObjectPictures& pictures, PixelSize size = kPictureSize);

/// Pictures side by side, `columns` to a row, for looking over a world at once.
Bitmap contact_sheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace kestrane::levels
