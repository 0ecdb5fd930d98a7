#include "platform/display/mipmap_levels.h"

#include <algorithm>
#include <utility>

namespace kestrane {
namespace {

/// The texels from `first` up to `last` beneath texel `i` of `count` over `source` of them.
void beneath(int i, int count, int source, int& first, int& last) {
    first = i * source / count;
    last = std::max(first, ((i + 1) * source + count - 1) / count - 1);
}

}  // namespace

Bitmap premultiplied(Bitmap bitmap) {
    if (bitmap.rgba.empty()) return {1, 1, {0, 0, 0, 0}};
    // Each channel times alpha over 255, rounded: the shifts divide exactly, and faster, since a large picture's
    // first frame waits for this.
    const auto times_alpha = [](unsigned channel, unsigned alpha) {
        const unsigned product = channel * alpha + 128;
        return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
    };
    for (std::uint8_t *rgba = bitmap.rgba.data(), *end = rgba + bitmap.rgba.size(); rgba != end; rgba += 4) {
        const unsigned alpha = rgba[3];
        rgba[0] = times_alpha(rgba[0], alpha);
        rgba[1] = times_alpha(rgba[1], alpha);
        rgba[2] = times_alpha(rgba[2], alpha);
    }
    return bitmap;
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

std::vector<Bitmap> mipmap_levels(Bitmap straight) {
    std::vector<Bitmap> levels{premultiplied(std::move(straight))};
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(next_mipmap_level(levels.back()));
    return levels;
}

}  // namespace kestrane
