// Which mipmap levels a drawing samples, and their upload to the graphics card (see `mipmap_levels.h`).
#pragma once

#include <GLES2/gl2.h>

#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/mipmap_levels.h"

namespace kestrane::render {

/// At most this many of a picture's finest levels are left out: few are drawn at less than a sixteenth of their size.
inline constexpr int kMostUnsampledLevels = 4;

/// How many of the finest levels of a picture drawn by `texels_to_pixels` are never sampled, or blended in at less
/// than a quarter, so that its texture can start at the next one and cost a quarter as much for each level left out.
/// Zero for a picture drawn at 0.42 of its size or larger; at most `kMostUnsampledLevels`.
int unsampled_levels(const Transform& texels_to_pixels);

/// Gives the bound texture, whose first level is the first of `levels`, all the others: the rest of `levels`, and
/// the ones after them made from the last.
void define_mipmaps(std::vector<Bitmap> levels);
/// Uploads every level of `bitmap` into the bound texture, of `texture` size and with all its levels defined: the
/// first at (x, y) of level 0 and each next one at half that place, cut where the texture ends.
void upload_mipmaps(Bitmap bitmap, PixelSize texture, int x, int y);

}  // namespace kestrane::render
