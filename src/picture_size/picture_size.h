// A PNG or JPEG picture's kind and size, read from its header by the decoders' own libraries before anything decodes
// it: so that what a check lets through is what a decoder will make of it. Needs only libjpeg and libpng, and is
// shared by the game and its server.
#pragma once

#include <optional>
#include <string_view>

namespace kestrane {

enum class PictureKind { png, jpeg };

struct PictureHeader {
    PictureKind kind = PictureKind::png;
    int width = 0, height = 0;  // pixels
};

/// Nothing for bytes that are neither, or whose header the decoder refuses or that end before it does.
std::optional<PictureHeader> read_picture_header(std::string_view bytes);

}  // namespace kestrane
