// Pictures read and decoded on a thread of their own, so that a large one holds no frame up.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/lifetime.h"
#include "platform/core/worker.h"
#include "platform/display/handle.h"
#include "platform/display/picture.h"

namespace kestrane {

using PictureHandler = std::function<void(Picture)>;
/// The bytes of a picture file, shared rather than copied by those who keep them: a screenful can come in one frame.
using EncodedPicture = std::shared_ptr<const std::string>;

class PictureDecoder {
public:
    PictureDecoder();

    /// Decodes the bytes of a PNG or JPEG file, shrunk to at most `most` pixels a side, which is as large as it is
    /// drawn. The handler hears of it at a later frame's `poll`, with null for bytes that are no picture, or one
    /// larger than any picture may be; not at all once `owner` has ended.
    void open(Lifetime owner, EncodedPicture encoded, PixelSize most, PictureHandler on_picture);
    /// For bytes that nobody else keeps.
    void open(Lifetime owner, std::string encoded, PixelSize most, PictureHandler on_picture) {
        open(std::move(owner), std::make_shared<const std::string>(std::move(encoded)), most, std::move(on_picture));
    }
    /// For a file of the player's, or one saved from a server: read on the decoder's thread too.
    void open_file(Lifetime owner, std::filesystem::path file, PixelSize most, PictureHandler on_picture);

    /// Shows the picture in `image` once it is decoded, at the size that the image is drawn at with
    /// `pixels_per_point`; until then, and for bytes that are no picture, the image keeps what it shows. `on_shown`
    /// hears of the picture once the image shows it.
    void show_later(Lifetime owner, EncodedPicture encoded, const Image& image, double pixels_per_point,
                    PictureHandler on_shown = {});
    void show_later(Lifetime owner, std::filesystem::path file, const Image& image, double pixels_per_point);

    /// Once a frame: hands over the pictures decoded so far, in the order they were asked for.
    void poll() { worker_.poll(); }
    /// Blocks until the next `poll` has every picture asked for so far.
    void wait_until_idle() { worker_.wait_until_idle(); }

private:
    static PixelSize drawn_size(const Image& image, double pixels_per_point);
    static PictureHandler shown_in(const Image& image, PictureHandler on_shown);
    /// `read` gives the bytes, on the decoder's thread.
    void decode(Lifetime owner, std::function<EncodedPicture()> read, PixelSize most, PictureHandler on_picture);

    Worker worker_;
};

}  // namespace kestrane
