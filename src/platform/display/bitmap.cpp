#include "platform/display/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "picture_size/picture_size.h"

namespace kestrane {
namespace {

constexpr int kLargestSide = 4096;
/// How many rows of a picture that is shrunk while it is decoded are converted at a time: a few tens of KiB.
constexpr int kBandRows = 16;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
    if (bitmap.rgba.empty()) return {};
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Room for the worst case: noise, which compression makes slightly larger.
    std::string bytes(bitmap.rgba.size() * 2 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = surface && save(surface.get(), stream) == 0;
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

Surface decode_surface(std::string_view bytes) {
    if (!is_decodable_picture(bytes)) return {nullptr, SDL_FreeSurface};
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return {IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface};
}

/// Fills `bitmap`, of the decoded picture's width, with as many of its rows as it has room for, from `top` down.
bool convert_rows(SDL_Surface* decoded, int top, Bitmap& bitmap) {
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width, bitmap.height, 32,
                                                            bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                         SDL_FreeSurface);
    if (!target) return false;
    // Copied as they stand, alpha and all, rather than blended over whatever the bitmap held.
    SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_NONE);
    SDL_Rect rows{0, top, bitmap.width, bitmap.height};
    return SDL_BlitSurface(decoded, &rows, target.get(), nullptr) == 0;
}

}  // namespace

Color Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kTransparent;
    const std::uint8_t* pixel = &rgba[(y * width + x) * 4];
    return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, pixel[3] / 255.0};
}

std::optional<PixelSize> picture_size(std::string_view bytes) {
    const auto header = read_picture_header(bytes);
    if (!header) return {};
    return PixelSize{header->width, header->height};
}

bool is_decodable_picture(std::string_view bytes) {
    const auto size = picture_size(bytes);
    return size && size->width <= kLargestSide && size->height <= kLargestSide;
}

void ready_decoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> decode_picture(std::string_view bytes) {
    const Surface decoded = decode_surface(bytes);
    if (!decoded) return {};
    // Converted straight into the bitmap's own memory: a large picture is megabytes, and a converted copy of it
    // beside the decoded one and the bitmap would add to the peak of a screen that shows it.
    Bitmap bitmap{decoded->w, decoded->h, std::vector<std::uint8_t>(std::size_t(decoded->w) * decoded->h * 4)};
    if (!convert_rows(decoded.get(), 0, bitmap)) return {};
    return bitmap;
}

std::optional<Bitmap> decode_picture(std::string_view bytes, PixelSize most) {
    const Surface decoded = decode_surface(bytes);
    if (!decoded) return {};
    const int width = decoded->w, height = decoded->h;
    const PixelSize kept{std::clamp(most.width, 1, width), std::clamp(most.height, 1, height)};
    // The sums of the channels of the pixels that each kept pixel stands for, and how many those are.
    std::vector<std::uint32_t> sums(std::size_t(kept.width) * kept.height * 4), counts(sums.size() / 4);
    Bitmap band{width, std::min(height, kBandRows), std::vector<std::uint8_t>(std::size_t(width) * kBandRows * 4)};
    for (int top = 0; top < height; top += kBandRows) {
        band.height = std::min(kBandRows, height - top);
        if (!convert_rows(decoded.get(), top, band)) return {};
        for (int row = 0; row < band.height; ++row) {
            const std::size_t kept_row = std::size_t((top + row) * std::int64_t{kept.height} / height) * kept.width;
            const std::uint8_t* pixel = &band.rgba[std::size_t(row) * width * 4];
            for (int x = 0; x < width; ++x, pixel += 4) {
                const std::size_t at = kept_row + std::size_t(x * std::int64_t{kept.width} / width);
                for (int channel = 0; channel < 4; ++channel) sums[at * 4 + channel] += pixel[channel];
                ++counts[at];
            }
        }
    }
    Bitmap bitmap{kept.width, kept.height, std::vector<std::uint8_t>(sums.size())};
    for (std::size_t at = 0; at < sums.size(); ++at) {
        bitmap.rgba[at] = static_cast<std::uint8_t>((sums[at] + counts[at / 4] / 2) / counts[at / 4]);
    }
    return bitmap;
}

std::string encode_png(const Bitmap& bitmap) {
    return encode(bitmap, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string encode_jpeg(const Bitmap& bitmap, int quality) {
    return encode(bitmap,
                  [&](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

}  // namespace kestrane
