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

/// The texels from `first` up to `last` beneath texel `i` of `count` over `source` of them.
void beneath(int i, int count, int source, int& first, int& last) {
    first = i * source / count;
    last = std::max(first, ((i + 1) * source + count - 1) / count - 1);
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

Bitmap next_mipmap_level(const Bitmap& bitmap) {
    Bitmap next{std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1), {}};
    next.rgba.resize(std::size_t(next.width) * next.height * 4);
    // Found once for every row: a large picture's levels are made while the first frame that shows it waits.
    std::vector<std::pair<int, int>> columns(next.width);
    for (int x = 0; x < next.width; ++x) beneath(x, next.width, bitmap.width, columns[x].first, columns[x].second);
    for (int y = 0; y < next.height; ++y) {
        int top = 0, bottom = 0;
        beneath(y, next.height, bitmap.height, top, bottom);
        std::uint8_t* out = &next.rgba[std::size_t(y) * next.width * 4];
        for (int x = 0; x < next.width; ++x) {
            const auto [left, right] = columns[x];
            const int count = (right - left + 1) * (bottom - top + 1);
            int sum[4] = {};
            for (int from_y = top; from_y <= bottom; ++from_y) {
                const std::uint8_t* texel = &bitmap.rgba[(std::size_t(from_y) * bitmap.width + left) * 4];
                for (int from_x = left; from_x <= right; ++from_x, texel += 4) {
                    sum[0] += texel[0];
                    sum[1] += texel[1];
                    sum[2] += texel[2];
                    sum[3] += texel[3];
                }
            }
            for (int channel = 0; channel < 4; ++channel) {
                out[x * 4 + channel] = static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
            }
        }
    }
    return next;
}

Bitmap coarser(Bitmap bitmap, int levels) {
    for (int level = 0; level < levels; ++level) bitmap = next_mipmap_level(bitmap);
    return bitmap;
}

void define_mipmaps(Bitmap bitmap) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.rgba.data());
        if (bitmap.width == 1 && bitmap.height == 1) break;
        bitmap = next_mipmap_level(bitmap);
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
