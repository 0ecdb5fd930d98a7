#include "platform/render/mipmaps.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/render/programs.h"

namespace kestrane::render {
namespace {

/// The top left part of the bitmap.
Bitmap cropped(const Bitmap& bitmap, int width, int height) {
    if (width >= bitmap.width && height >= bitmap.height) return bitmap;
    Bitmap part{std::min(width, bitmap.width), std::min(height, bitmap.height), {}};
    for (int y = 0; y < part.height; ++y) {
        const auto row = bitmap.rgba.begin() + std::ptrdiff_t(y) * bitmap.width * 4;
        part.rgba.insert(part.rgba.end(), row, row + std::ptrdiff_t(part.width) * 4);
    }
    return part;
}

}  // namespace

int unsampled_levels(const Transform& texels_to_pixels) {
    // The driver takes the level from the texels that a step of one pixel crosses: at least the largest step of
    // either texture coordinate, which is what the inverse of the transform holds. Its logarithm may come out a
    // little low. Between two levels it blends them by how near it is to each: a finer one that would make less
    // than a quarter of the colour is left out too, which the eye cannot tell on a picture drawn at about 0.4 of
    // its size, as the tiles of the level grids are, and which saves three quarters of the texture.
    constexpr double kLogarithmError = 0.1;
    constexpr double kLeastShareKept = 0.25;
    const auto& [x_axis, y_axis, origin] = texels_to_pixels;
    const double largest = std::max({std::abs(x_axis.x), std::abs(x_axis.y), std::abs(y_axis.x), std::abs(y_axis.y)});
    const double texels_per_pixel = largest / std::abs(x_axis.x * y_axis.y - x_axis.y * y_axis.x);
    const double level = std::log2(texels_per_pixel) + kPictureLevelBias - kLogarithmError + kLeastShareKept;
    if (!(level >= 1)) return 0;
    return level < kMostUnsampledLevels ? static_cast<int>(level) : kMostUnsampledLevels;
}

void define_mipmaps(std::vector<Bitmap> levels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t level = 1; levels[level - 1].width > 1 || levels[level - 1].height > 1; ++level) {
        if (level == levels.size()) levels.push_back(next_mipmap_level(levels.back()));
        const Bitmap& bitmap = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, bitmap.rgba.data());
    }
}

void upload_mipmaps(Bitmap bitmap, PixelSize texture, int x, int y) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        const PixelSize size{std::max(texture.width >> level, 1), std::max(texture.height >> level, 1)};
        const int left = x >> level, top = y >> level;
        const Bitmap part = cropped(bitmap, size.width - left, size.height - top);
        glTexSubImage2D(GL_TEXTURE_2D, level, left, top, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        part.rgba.data());
        if (size.width == 1 && size.height == 1) break;
        bitmap = next_mipmap_level(bitmap);
    }
}

}  // namespace kestrane::render
