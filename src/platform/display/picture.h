// Pictures for image objects: shipped ones, the player's own, and captured ones.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/display/bitmap.h"

namespace kestrane {

class PictureData {
public:
    explicit PictureData(Bitmap bitmap);
    /// Decodes the file only when its pixels are asked for, which a run without drawing seldom does.
    PictureData(std::filesystem::path file, PixelSize size);
    /// The bytes of a picture file, decoded at every ask: a screen that opens many pictures so holds only their
    /// bytes until the renderer takes them one by one to the graphics card.
    PictureData(std::string encoded, PixelSize size);

    /// In pixels.
    Vec2 size() const { return size_; }
    Bitmap pixels() const;
    /// What `decode_ahead` makes: the pixels, or the mipmap levels for drawing the picture alone, which for a large
    /// one take longer than decoding it.
    enum class Ahead { pixels, mipmap_levels };
    /// Decodes the file on another thread, for a picture that the first frame waits for while the window opens; the
    /// next `pixels` or `take_levels` takes the result.
    void decode_ahead(Ahead ahead = Ahead::pixels) const;
    /// The premultiplied mipmap levels made ahead (see `mipmap_levels`), once; none otherwise.
    std::vector<Bitmap> take_levels() const;
    /// Whether a `PictureLibrary` keeps a reference to it for good: then that one does not mean it is shown.
    bool in_library() const { return in_library_; }

private:
    friend class PictureLibrary;

    Vec2 size_;
    std::filesystem::path file_;
    std::string encoded_;
    Bitmap bitmap_;
    mutable std::future<std::optional<Bitmap>> ahead_;
    mutable std::future<std::vector<Bitmap>> levels_ahead_;
    bool in_library_ = false;
};

/// Null stands for a picture that could not be loaded; it shows as nothing.
using Picture = std::shared_ptr<const PictureData>;

Picture make_picture(Bitmap bitmap);

/// Reads a file of the player's or from the server, anew at every call. Null when it is missing or no picture.
Picture open_picture(const std::filesystem::path& file);
/// The bytes of a picture file, up to as many as any picture may have; none when it cannot be read.
std::string read_picture_file(const std::filesystem::path& file);

/// The pictures of the resource folder.
class PictureLibrary {
public:
    explicit PictureLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// A missing picture is reported, once, as a fault.
    Picture get(std::string_view name);
    /// For a name that may well have no picture.
    Picture find(std::string_view name);
    /// See `PictureData::decode_ahead`.
    void decode_ahead(std::string_view name, PictureData::Ahead ahead = PictureData::Ahead::pixels);

private:
    std::filesystem::path folder_;
    std::map<std::string, Picture, std::less<>> known_;
};

}  // namespace kestrane
