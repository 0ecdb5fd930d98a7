// Mipmap levels made on the processor. Asking the graphics driver for them compiles a shader at first use, which
// under software OpenGL costs a tenth of a second of start-up.
#pragma once

#include <GLES2/gl2.h>

#include "platform/core/geometry.h"
#include "platform/display/bitmap.h"

namespace kestrane::render {

/// The next level: half the size, rounded down as OpenGL has it but never below 1, each texel the mean of those
/// beneath it.
Bitmap next_mipmap_level(const Bitmap& bitmap);

/// That many levels further down.
Bitmap coarser(Bitmap bitmap, int levels);

/// At most this many of a picture's finest levels are left out: few are drawn at less than a sixteenth of their size.
inline constexpr int kMostUnsampledLevels = 4;

/// How many of the finest levels of a picture drawn by `texels_to_pixels` are never sampled, or blended in at less
/// than a quarter, so that its texture can start at the next one and cost a quarter as much for each level left out.
/// Zero for a picture drawn at 0.42 of its size or larger; at most `kMostUnsampledLevels`.
int unsampled_levels(const Transform& texels_to_pixels);

/// Gives the bound texture all its levels, made from `bitmap`.
void define_mipmaps(Bitmap bitmap);
/// Uploads every level of `bitmap` into the bound texture, of `texture` size and with all its levels defined: the
/// first at (x, y) of level 0 and each next one at half that place, cut where the texture ends.
void upload_mipmaps(Bitmap bitmap, PixelSize texture, int x, int y);

}  // namespace kestrane::render
