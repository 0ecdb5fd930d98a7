#include "picture_size/picture_size.h"

// The two libraries report errors by calling back, and the only way out of a callback that must not return is a
// long jump; nothing with a destructor lives in the frames that it crosses.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

namespace kestrane {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

void leave_jpeg(j_common_ptr reader) {
    std::longjmp(reinterpret_cast<JpegErrors*>(reader->err)->escape, 1);
}

/// Warnings, such as the end of the bytes that the memory source pads, would go to standard error.
void keep_quiet(j_common_ptr) {}

bool read_jpeg(std::string_view bytes, PictureHeader& header) {
    jpeg_decompress_struct reader{};
    JpegErrors errors{};
    reader.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave_jpeg;
    errors.manager.output_message = keep_quiet;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&reader);
        return false;
    }
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    // Up to the first scan: every frame marker before it has been read, and a second one is an error of its own.
    const bool read = jpeg_read_header(&reader, TRUE) == JPEG_HEADER_OK;
    // The memory source ends short bytes with a made-up end marker, and says so only in a warning.
    const bool whole = read && errors.manager.num_warnings == 0;
    header = {PictureKind::jpeg, static_cast<int>(reader.image_width), static_cast<int>(reader.image_height)};
    jpeg_destroy_decompress(&reader);
    return whole;
}

struct PngSource {
    std::string_view bytes;
    std::size_t at = 0;
};

void read_png_bytes(png_structp reader, png_bytep into, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(reader));
    if (count > source->bytes.size() - source->at) png_error(reader, "the picture ends early");
    for (png_size_t i = 0; i < count; ++i) into[i] = static_cast<png_byte>(source->bytes[source->at++]);
}

void leave_png(png_structp reader, png_const_charp) {
    png_longjmp(reader, 1);
}

void ignore_png_warning(png_structp, png_const_charp) {}

bool read_png(std::string_view bytes, PictureHeader& header) {
    PngSource source{bytes};
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave_png, ignore_png_warning);
    if (reader == nullptr) return false;
    png_infop info = png_create_info_struct(reader);
    if (info == nullptr || setjmp(png_jmpbuf(reader)) != 0) {
        png_destroy_read_struct(&reader, &info, nullptr);
        return false;
    }
    png_set_read_fn(reader, &source, read_png_bytes);
    // Up to the first image data, as the decoder reads it; the chunks before it are checked, not only the first.
    png_read_info(reader, info);
    header = {PictureKind::png, static_cast<int>(png_get_image_width(reader, info)),
              static_cast<int>(png_get_image_height(reader, info))};
    png_destroy_read_struct(&reader, &info, nullptr);
    return true;
}

}  // namespace

std::optional<PictureHeader> read_picture_header(std::string_view bytes) {
    PictureHeader header;
    if (bytes.starts_with(kPngSignature)) {
        if (read_png(bytes, header)) return header;
    } else if (bytes.starts_with(kJpegSignature)) {
        if (read_jpeg(bytes, header)) return header;
    }
    return std::nullopt;
}

}  // namespace kestrane
