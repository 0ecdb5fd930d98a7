#include "server/validation.h"

#include <sodium.h>

#include <algorithm>

#include "level_file/level_file.h"
#include "level_file/level_key.h"
#include "picture_size/picture_size.h"
#include "server/store/level_lists.h"

namespace kestrane::backend {
namespace {

constexpr size_t kShortestName = 3;
constexpr size_t kLongestTitle = 32;
constexpr size_t kLargestLevelText = 2 << 20;
constexpr size_t kLargestPicture = 1 << 20;
constexpr int kLongestPictureSide = 2048;  // pixels; the editor's photos are 400 by 240

// The end marker is checked here: the decoder's header reader stops at the first scan.
constexpr std::string_view kJpegEnd = "\xFF\xD9";

bool is_picture_side(int pixels) {
    return pixels >= 1 && pixels <= kLongestPictureSide;
}

}  // namespace

bool is_name(std::string_view text) {
    return text.size() >= kShortestName && text.size() <= kLongestName && is_plain_name(text);
}

bool is_title(std::string_view text) {
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), '-', '_');
    return plain.size() <= kLongestTitle && is_plain_name(plain);
}

bool is_level_text(std::string_view text) {
    // The game's own check, and a bound on the size that the game's is not.
    return text.size() <= kLargestLevelText && reads_as_level(text);
}

bool is_trick_level(std::string_view text) {
    return parse_level(text).mode == LevelMode::trick;
}

bool is_level_picture(std::string_view bytes) {
    if (bytes.size() > kLargestPicture || !bytes.ends_with(kJpegEnd)) return false;
    const auto header = read_picture_header(bytes);
    return header && header->kind == PictureKind::jpeg && is_picture_side(header->width) &&
           is_picture_side(header->height);
}

std::optional<std::string> decode_base64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3 + 3, '\0');  // each 4 characters, or fewer at the end, give 3 bytes
    size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          "\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace kestrane::backend
