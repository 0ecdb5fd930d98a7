// Mipmap levels made on the processor. Asking the graphics driver for them compiles a shader at first use, which
// under software OpenGL costs a tenth of a second of start-up.
#pragma once

#include <GLES2/gl2.h>

#include "platform/display/bitmap.h"

namespace kestrane::render {

/// The next level: half the size, rounded down as OpenGL has it but never below 1, each texel the mean of those
/// beneath it.
Bitmap next_mipmap_level(const Bitmap& bitmap);

/// Gives the bound texture all its levels, made from `bitmap`.
void define_mipmaps(Bitmap bitmap);
/// Uploads every level of `bitmap` into the bound texture, of `texture` size and with all its levels defined: the
/// first at (x, y) of level 0 and each next one at half that place, cut where the texture ends.
void upload_mipmaps(Bitmap bitmap, PixelSize texture, int x, int y);

}  // namespace kestrane::render
