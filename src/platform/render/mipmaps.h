// Mipmap levels made on the processor. Asking the graphics driver for them compiles a shader at first use, which
// under software OpenGL costs a tenth of a second of start-up.
#pragma once

#include <GLES2/gl2.h>

#include "platform/display/bitmap.h"

namespace kestrane::render {

/// The next level: half the size, rounded down as OpenGL has it but never below 1, each texel the mean of those
/// beneath it.
Bitmap next_mipmap_level(const Bitmap& bitmap);

/// Uploads every level of `bitmap` to the bound texture, the first at (x, y) of level 0 and each next one at half
/// that place, cut to a texture `side` texels square; or, when `side` is 0, as the whole of each level.
void upload_mipmaps(Bitmap bitmap, int x = 0, int y = 0, int side = 0);

}  // namespace kestrane::render
