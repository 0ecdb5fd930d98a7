// A level's picture, drawn without the game's renderer as the ride draws the level: its sky, its scenery and solid
// lines at their thickness and in their colours, and its objects' pictures.
#pragma once

#include <filesystem>
#include <map>
#include <span>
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
/// The same, but throws naming those that it lacks: a shipped picture must show every object of its level.
ObjectPictures read_every_object_picture(const std::filesystem::path& resources);

/// The whole track, fitted into the picture.
Bitmap draw_track(const Level& level, const ObjectPictures& pictures, PixelSize size = kPictureSize);

/// The picture on the level's tile: the stretch of the track that tells what the level is about, drawn as the ride
/// shows it at the zoom that it starts with, its start and finish flags where they fall.
/// `path` is where a rider was as he rode it (see `telling_window`).
Bitmap draw_thumbnail(const Level& level, const ObjectPictures& pictures, std::span<const Vec2> path = {},
                      PixelSize size = kPictureSize);

/// Pictures side by side, `columns` to a row, for looking over a world at once.
Bitmap contact_sheet(const std::vector<Bitmap>& pictures, int columns);

}  // namespace kestrane::levels
