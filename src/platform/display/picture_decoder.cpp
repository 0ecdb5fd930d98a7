/*
 * Reads and decodes pictures on a worker thread and hands each result to a handler. Requests for
 * bytes or files, with or without an image to show them in, all end in `decode`, which splits them
 * into a step for the worker and a step that `poll` brings about later.
 */
#include "platform/display/picture_decoder.h"

#include <SDL.h>

#include <cmath>

#include "platform/display/leaves.h"

namespace kestrane {

// The decoder keeps its error message in the thread's own storage, which only ends with the thread when the thread
// is the decoder's own.
PictureDecoder::PictureDecoder() : worker_([] { SDL_TLSCleanup(); }) {
    ready_decoders();
}

void PictureDecoder::open(Lifetime owner, EncodedPicture encoded, PixelSize most, PictureHandler on_picture) {
    decode(
        std::move(owner), [encoded = std::move(encoded)] { return encoded; }, most, std::move(on_picture));
}

void PictureDecoder::open_file(Lifetime owner, std::filesystem::path file, PixelSize most, PictureHandler on_picture) {
    const auto read = [file = std::move(file)] { return std::make_shared<const std::string>(read_picture_file(file)); };
    decode(std::move(owner), read, most, std::move(on_picture));
}

void PictureDecoder::show_later(Lifetime owner, EncodedPicture encoded, const Image& image, double pixels_per_point,
                                PictureHandler on_shown) {
    open(std::move(owner), std::move(encoded), drawn_size(image, pixels_per_point),
         shown_in(image, std::move(on_shown)));
}

void PictureDecoder::show_later(Lifetime owner, std::filesystem::path file, const Image& image,
                                double pixels_per_point) {
    open_file(std::move(owner), std::move(file), drawn_size(image, pixels_per_point), shown_in(image, {}));
}

PixelSize PictureDecoder::drawn_size(const Image& image, double pixels_per_point) {
    // Rounded up, so that the limit is not below the drawn size: 50.2 points at 2 pixels each give
    // 101. The size is taken at the request, so resizing the image later does not change it.
    return {static_cast<int>(std::ceil(image->size.x * pixels_per_point)),
            static_cast<int>(std::ceil(image->size.y * pixels_per_point))};
}

PictureHandler PictureDecoder::shown_in(const Image& image, PictureHandler on_shown) {
    return [image, on_shown = std::move(on_shown)](const Picture& loaded) {
        // Checked on delivery, since the image may have been removed while the picture was
        // decoded. In either case `on_shown` is not called.
        if (!loaded || !image) return;
        image->picture = loaded;
        if (on_shown) on_shown(loaded);
    };
}

void PictureDecoder::decode(Lifetime owner, std::function<EncodedPicture()> read, PixelSize most,
                            PictureHandler on_picture) {
    // Carries the result from one step to the other. It stays null when there are no bytes or they
    // do not decode, so the handler is still called, with null.
    auto picture = std::make_shared<Picture>();
    const auto work = [read = std::move(read), most, picture] {
        const EncodedPicture encoded = read();
        if (!encoded) return;
        if (auto bitmap = decode_picture(*encoded, most)) *picture = make_picture(std::move(*bitmap));
    };
    const auto then = [on_picture = std::move(on_picture), picture] {
        // Moved out, so the slot keeps no reference to the picture.
        if (on_picture) on_picture(std::move(*picture));
    };
    worker_.run(std::move(owner), work, then);
}

}  // namespace kestrane
