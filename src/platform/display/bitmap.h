// Pixels in memory, and their PNG and JPEG forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace kestrane {

struct Bitmap {
    int width = 0, height = 0;
    /// Rows from the top, four bytes a pixel, straight alpha.
    std::vector<std::uint8_t> rgba;

    /// Transparent outside the bitmap.
    Color at(int x, int y) const;
};

struct PixelSize {
    int width = 0, height = 0;
};

/// Reads only the header of a PNG or JPEG file's bytes, as the decoder will: nothing when they end before it does.
std::optional<PixelSize> picture_size(std::string_view bytes);

/// Whether `decode_picture` takes the bytes, as far as their header tells: a PNG or JPEG of the sides it decodes.
bool is_decodable_picture(std::string_view bytes);

/// Loads the decoders of every format, after which pictures may be decoded on several threads at once.
void ready_decoders();
/// Decodes PNG or JPEG, judging by content. Nothing for other bytes, or for more than 4096 pixels a side.
std::optional<Bitmap> decode_picture(std::string_view bytes);
/// Shrunk, while it is decoded, to at most `most` pixels on each side, each the mean of those it stands for: so only
/// the decoder's own copy of a large picture is ever held whole.
std::optional<Bitmap> decode_picture(std::string_view bytes, PixelSize most);

/// The bytes of the file; empty when the bitmap is.
std::string encode_png(const Bitmap& bitmap);
std::string encode_jpeg(const Bitmap& bitmap, int quality = 88);

}  // namespace kestrane
