/*
 * Checks that read_picture_header finds the kind and size of JPEG and PNG bytes as a decoder
 * would, and returns nothing for bytes that are cut short, damaged or no picture.
 */
#include "picture_size/picture_size.h"

#include <gtest/gtest.h>

#include "platform/display/bitmap.h"
#include "tests/support/crafted_pictures.h"
#include "tests/support/server/test_client.h"

namespace kestrane {
namespace {

TEST(PictureHeader, IsReadAsTheDecoderReadsIt) {
    const std::string jpeg = test::grey_picture();
    const auto sound = read_picture_header(jpeg);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, PictureKind::jpeg);
    EXPECT_EQ(sound->width, 400);
    EXPECT_EQ(sound->height, 240);

    // Unequal sides, so that width and height taken for each other would show; each pixel has four
    // bytes.
    const Bitmap bitmap{3, 5, std::vector<std::uint8_t>(3 * 5 * 4, 0x80)};
    const auto png = read_picture_header(encode_png(bitmap));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->kind, PictureKind::png);
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->height, 5);

    // A fill byte before the first segment is skipped, as the decoder skips it, and the frame behind it counts.
    const auto crafted = read_picture_header(test::jpeg_with_hidden_frame(jpeg, 10000));
    ASSERT_TRUE(crafted);
    EXPECT_EQ(crafted->width, 10000);
    EXPECT_EQ(crafted->height, 10000);
}

TEST(PictureHeader, RefusesWhatNoDecoderWouldShow) {
    const std::string jpeg = test::grey_picture();
    const std::string png_signature = "\x89PNG\r\n\x1a\n";
    // In turn: nothing, a JPEG's first two bytes alone, a JPEG cut off early, one with text pushed
    // in after those two bytes, a PNG signature alone, one followed by zeros, and a web page.
    for (const std::string& bytes :
         {std::string(), std::string("\xFF\xD8"), jpeg.substr(0, 100), jpeg.substr(0, 2) + "garbage" + jpeg.substr(2),
          png_signature, png_signature + std::string(40, '\0'), std::string("<html></html>")}) {
        EXPECT_FALSE(read_picture_header(bytes)) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace kestrane
