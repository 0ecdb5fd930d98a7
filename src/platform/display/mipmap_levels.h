// A picture as the graphics card is given it: each colour times its alpha, and its mipmap levels, made on the
// processor. Asking the graphics driver for the levels compiles a shader at first use, which under software OpenGL
// costs a tenth of a second of start-up.
#pragma once

#include <vector>

#include "platform/display/bitmap.h"

namespace kestrane {

Bitmap premultiplied(Bitmap straight);

/// The next level: half the size, rounded down as OpenGL has it but never below 1, each texel the mean of those
/// beneath it.
Bitmap next_mipmap_level(const Bitmap& bitmap);

/// That many levels further down.
Bitmap coarser(Bitmap bitmap, int levels);

/// The premultiplied picture and each level after it, down to 1 by 1.
std::vector<Bitmap> mipmap_levels(Bitmap straight);

}  // namespace kestrane
