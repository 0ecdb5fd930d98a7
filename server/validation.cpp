#include "server/validation.h"

#include <sodium.h>

#include <algorithm>

#include "level_file/level_file.h"
#include "level_file/level_key.h"
#include "server/store/level_lists.h"

namespace kestrane::backend {
namespace {

constexpr size_t kShortestName = 3;
constexpr size_t kLongestTitle = 32;
constexpr size_t kLargestLevelText = 2 << 20;
constexpr size_t kLargestPicture = 1 << 20;
constexpr size_t kLongestPictureSide = 2048;  // pixels; the editor's photos are 400 by 240

// A JPEG file is a chain of segments: 0xFF, a marker, and a length of two bytes that counts itself.
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";
constexpr size_t kBaselineFrame = 0xFFC0;
constexpr size_t kProgressiveFrame = 0xFFC2;
constexpr size_t kStartOfScan = 0xFFDA;
constexpr size_t kFrameHeight = 5;  // offsets in a frame segment
constexpr size_t kFrameWidth = 7;

/// Big-endian; 0 beyond the end.
size_t word_at(std::string_view bytes, size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return static_cast<unsigned char>(bytes[at]) * size_t{256} + static_cast<unsigned char>(bytes[at + 1]);
}

bool is_picture_side(size_t pixels) {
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
    const auto is_text = [](char c) { return (c >= ' ' && c <= '~') || c == '\n' || c == '\r' || c == '\t'; };
    if (text.size() > kLargestLevelText || !std::all_of(text.begin(), text.end(), is_text)) return false;
    const Level level = parse_level(text);
    return level.finish || !level.stars.empty();
}

bool is_level_picture(std::string_view bytes) {
    if (bytes.size() > kLargestPicture || !bytes.starts_with(kJpegStart) || !bytes.ends_with(kJpegEnd)) return false;
    bool has_frame = false;
    for (size_t at = kJpegStart.size(); word_at(bytes, at) > 0xFF00; at += 2 + word_at(bytes, at + 2)) {
        const size_t marker = word_at(bytes, at);
        if (marker == kStartOfScan) return has_frame;
        if (marker < kBaselineFrame || marker > kProgressiveFrame) continue;
        has_frame = true;
        if (!is_picture_side(word_at(bytes, at + kFrameHeight))) return false;
        if (!is_picture_side(word_at(bytes, at + kFrameWidth))) return false;
    }
    return false;
}

std::optional<std::string> decode_base64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          "\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace kestrane::backend
