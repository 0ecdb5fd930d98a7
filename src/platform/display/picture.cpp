/*
 * Holds a picture as pixels, as a file or as encoded bytes, and finds the pictures of a folder by
 * name. The library reads a file only for its size; the pixels are decoded when asked for, or
 * earlier on another thread through `decode_ahead`. Each picture has one source, and `pixels`
 * looks for encoded bytes first, then a file, then the bitmap.
 */
#include "platform/display/picture.h"

#include <SDL.h>

#include <fstream>

#include "platform/core/console.h"
#include "platform/display/mipmap_levels.h"

namespace kestrane {
namespace {

constexpr std::uintmax_t kLargestFile = 32 << 20;
constexpr std::uintmax_t kHeaderBytes = 4096;

// Gives the whole file when it is shorter than `most`, otherwise its first `most` bytes, and
// nothing when its size cannot be found.
std::string read_start(const std::filesystem::path& file, std::uintmax_t most) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::string bytes(std::min(size, most), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

std::optional<Bitmap> decoded(const std::filesystem::path& file) {
    return decode_picture(read_start(file, kLargestFile));
}

Vec2 to_vector(PixelSize size) {
    return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

}  // namespace

PictureData::PictureData(Bitmap bitmap) : size_(to_vector({bitmap.width, bitmap.height})), bitmap_(std::move(bitmap)) {}

PictureData::PictureData(std::filesystem::path file, PixelSize size) : size_(to_vector(size)), file_(std::move(file)) {}

PictureData::PictureData(std::string encoded, PixelSize size) : size_(to_vector(size)), encoded_(std::move(encoded)) {}

Bitmap PictureData::pixels() const {
    if (!encoded_.empty()) return decode_picture(encoded_).value_or(Bitmap{});
    if (file_.empty()) return bitmap_;
    // Waits if the other thread is still decoding. `get` leaves the future invalid, so the result
    // serves one call and the next decodes the file again.
    auto bitmap = ahead_.valid() ? ahead_.get() : decoded(file_);
    if (!bitmap) console::fault("Damaged picture: " + file_.string());
    return std::move(bitmap).value_or(Bitmap{});
}

void PictureData::decode_ahead(Ahead ahead) const {
    // One result at a time may wait to be taken. Assigning over a pending future from `std::async`
    // would block here until its thread had finished.
    if (file_.empty() || ahead_.valid() || levels_ahead_.valid()) return;
    ready_decoders();
    // The path is copied, so the thread uses nothing of this object.
    const auto decode = [file = file_] {
        auto bitmap = decoded(file);
        // The decoder keeps its error message in the thread's own storage, which only ends with the thread when
        // the thread is the decoder's own.
        SDL_TLSCleanup();
        return bitmap;
    };
    if (ahead == Ahead::pixels) {
        ahead_ = std::async(std::launch::async, decode);
        return;
    }
    // A damaged file gives none, and is reported when its pixels are asked for instead.
    levels_ahead_ = std::async(std::launch::async, [decode] {
        auto bitmap = decode();
        return bitmap ? mipmap_levels(std::move(*bitmap)) : std::vector<Bitmap>{};
    });
}

std::vector<Bitmap> PictureData::take_levels() const {
    return levels_ahead_.valid() ? levels_ahead_.get() : std::vector<Bitmap>{};
}

Picture make_picture(Bitmap bitmap) {
    return std::make_shared<const PictureData>(std::move(bitmap));
}

std::string read_picture_file(const std::filesystem::path& file) {
    return read_start(file, kLargestFile);
}

Picture open_picture(const std::filesystem::path& file) {
    std::string bytes = read_start(file, kLargestFile);
    // Decoded whole, since a damaged file may well have a sound header.
    const auto bitmap = decode_picture(bytes);
    if (!bitmap) return nullptr;
    // Of the decoding only the size is kept; `pixels` decodes the bytes again.
    return std::make_shared<const PictureData>(std::move(bytes), PixelSize{bitmap->width, bitmap->height});
}

Picture PictureLibrary::get(std::string_view name) {
    Picture picture = find(name);
    // `emplace` succeeds only for a name not yet recorded, which limits the fault to one. The null
    // it stores then answers later lookups without reading the disk.
    if (!picture && known_.emplace(name, nullptr).second) console::fault("Missing picture: " + std::string(name));
    return picture;
}

void PictureLibrary::decode_ahead(std::string_view name, PictureData::Ahead ahead) {
    if (const Picture picture = find(name)) picture->decode_ahead(ahead);
}

Picture PictureLibrary::find(std::string_view name) {
    if (const auto known = known_.find(name); known != known_.end()) return known->second;
    // Joining an absolute path would replace the folder, so the root is dropped: "/a.png" is
    // looked up as "a.png" inside it.
    const auto file = folder_ / std::filesystem::path(name).relative_path();
    auto size = picture_size(read_start(file, kHeaderBytes));
    // A header longer than the first bytes, with large metadata before the frame, is read again from the whole file.
    if (!size) size = picture_size(read_start(file, kLargestFile));
    // A miss is not recorded here, so the file is looked for again at the next call, unless `get`
    // has recorded the name.
    if (!size) return nullptr;
    // Not const yet, so that `in_library_` can be set before the map holds it as a `Picture`.
    auto picture = std::make_shared<PictureData>(file, *size);
    picture->in_library_ = true;
    return known_.emplace(name, std::move(picture)).first->second;
}

}  // namespace kestrane
