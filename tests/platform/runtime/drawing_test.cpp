/*
 * Checks what reaches the screen and how picture files become pixels. The first tests build
 * objects on an offscreen stage and sample single points; the later ones encode small pictures,
 * write or hand over the bytes, and compare what is decoded. Pictures can be decoded directly,
 * through PictureDecoder, which answers at poll(), or ahead of need through PictureLibrary.
 */
#include <gmock/gmock.h>

#include "platform/display/picture_decoder.h"
#include "platform/files/files.h"
#include "platform/window/gl_window.h"
#include "tests/platform/runtime/running.h"

namespace kestrane {
namespace {

using Drawing = Running;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

Picture plain_picture(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return make_picture({1, 1, {red, green, blue, 255}});
}

/// Black but for its middle pixel.
Picture spot_picture() {
    // All 36 bytes start at zero, so the outer texels are transparent as well as black. Byte 16
    // begins the fifth of nine texels, the middle one.
    Bitmap spot{3, 3, std::vector<std::uint8_t>(36)};
    std::fill_n(spot.rgba.begin() + 16, 4, 255);
    return make_picture(spot);
}

TEST_F(Drawing, EveryKindOfObjectAndFilterGivesItsColour) {
    draw_offscreen(platform.stage);
    platform.stage.resize({1920, 960});
    // Takes only the shape from the texel and the colour from its parameters. It is defined before
    // the snapshot case names it.
    platform.stage.define_filter("green", "vec4 shade(vec4 texel, vec4 tint) { return texel.a * parameters[0]; }");
    const Vec2 size{40, 40};

    struct Case {
        const char* name;
        std::function<void(const Group&)> build;
        Vec2 probe;
        Color expected;
    };
    // Each probe sits where a mistake would show. Two alphas of 0.5 leave 0.25 of the white. The
    // circle's corner is 24 from the centre, outside its radius of 20. The stroke straddles the
    // edge at 20, so it covers 21. The gradient runs from -20 to 20, and at 10 three quarters of
    // the white are gone.
    const Case cases[] = {
        {"faded", [&](auto& g) { g->add_rect({}, size)->alpha = g->alpha = 0.5; }, {}, Color::grey(0.25)},
        {"circle's corner", [&](auto& g) { g->add_circle({}, 20); }, {17, 17}, kBlack},
        {"stroke", [&](auto& g) { g->add_rounded_rect({}, size, 8)->set_stroke(4, kRed); }, {21, 0}, kRed},
        {"gradient", [&](auto& g) { g->add_rect({}, size)->gradient = Gradient{kBlack}; }, {10, 0}, Color::grey(0.25)},
        {"line",
         [&](auto& g) {
             g->add_line({-20, -20}, {20, 20}, 4, kRed);
         },
         {10, 10},
         kRed},
        {"round end",
         [&](auto& g) {
             // The bar starts at 0 and is 10 wide, so only its round end, of radius 5, can cover
             // the probe at -3.
             g->add_segments()->segments = {{{}, {9, 0}, 10, kRed, true}};
         },
         {-3, 0},
         kRed},
        {"turned bar",
         [&](auto& g) {
             g->add_rect({}, {40, 2})->rotation = 30;
         },
         {},
         kWhite},
        {"text", [&](auto& g) { g->add_text("█", {}, 32, kBlue); }, {}, kBlue},
        {"tint", [&](auto& g) { g->add_image(plain_picture(255, 0, 255), {}, size)->color = kRed; }, {}, kRed},
        {"invert", [&](auto& g) { g->add_rect({}, size, kRed)->filter = Filter::invert(); }, {}, kRed.inverted()},
        {"duotone", [&](auto& g) { g->add_rect({}, size, kBlack)->filter = Filter::duotone(kBlue, kRed); }, {}, kBlue},
        {"clip",
         [&](auto& g) {
             // The container reaches 5 from its centre, so the larger box inside it is cut off
             // before the probe at 10.
             g->add_container({}, {10, 10})->add_rect({}, size);
         },
         {10, 0},
         kBlack},
        {"mask",
         [&](auto& g) {
             // The probe at 18 is inside the box, which reaches 20, but beyond the mask, so the
             // box is hidden there.
             g->add_rect({}, size), g->mask = {spot_picture(), {}, {9, 9}};
         },
         {18, 0},
         kBlack},
        {"hole",
         [&](auto& g) {
             // The same mask turned into a hole: what lies beyond it stays visible.
             g->add_rect({}, size), g->mask = {spot_picture(), {}, {9, 9}, true};
         },
         {18, 0},
         kWhite},
        {"snapshot",
         [&](auto& g) {
             const Group snapshot = g->add_container({}, size);
             snapshot->snapshot = true;
             snapshot->filter = {"green", {0, 1, 0, 1}};
             // Off the centre, so that a snapshot drawn upside down would miss the probe.
             snapshot->add_sprites()->sprites = {{{0, -10}, 16}};
         },
         {0, -10},
         {0, 1, 0}},
    };

    Vec2 place{-50, 240};  // The window is wider than the content, so this is in view.
    for (const Case& c : cases) {
        // The objects stay on the stage, each 60 further right than the last, so that none covers
        // another's probe.
        c.build(root->add_group(place));
        const Color drawn = platform.stage.sample(place + c.probe);
        EXPECT_NEAR(drawn.r, c.expected.r, 0.03) << c.name;
        EXPECT_NEAR(drawn.g, c.expected.g, 0.03) << c.name;
        EXPECT_NEAR(drawn.b, c.expected.b, 0.03) << c.name;
        place.x += 60;
    }
}

// Round edges fade out over one pixel: a pixel whose centre lies on the edge is half covered.
TEST_F(Drawing, RoundEdgesAreSmoothOverOnePixelAtAnyTurn) {
    draw_offscreen(platform.stage);
    platform.stage.resize({800, 480});
    struct Case {
        const char* name;
        std::function<void(const Group&)> build;
    };
    const Case cases[] = {
        {"circle", [](auto& g) { g->add_circle({}, 8); }},
        {"rounded box",
         [](auto& g) {
             g->add_rounded_rect({}, {16, 16}, 6)->rotation = 90;
         }},
        {"round end",
         [](auto& g) {
             g->add_segments()->segments = {{{0, -3}, {0, 3}, 16, kWhite, true}};
         }},
        {"turned round end",
         [](auto& g) {
             g->add_segments()->segments = {{{0, 0}, {0, 0}, 16, kWhite, true}};
             g->rotation = 45;
         }},
    };
    for (const Case& c : cases) {
        // Centred on a pixel, so the shape's edge, 8 away, also falls on a pixel's centre: 392.5
        // and 408.5.
        const Group group = root->add_group({400.5, 240.5});
        c.build(group);
        std::vector<double> across;
        // Every second pixel from 390.5 to 410.5. The second and the last but one lie on the edge
        // and are half covered; their outer neighbours are 2 pixels outside and stay black.
        for (int x = 390; x <= 410; x += 2) across.push_back(platform.stage.sample({x + 0.5, 240.5}).r);
        EXPECT_THAT(across, testing::Pointwise(testing::DoubleNear(0.02),
                                               std::vector{0.0, 0.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.5, 0.0}))
            << c.name;
        // The next case is drawn at the same place.
        group->remove();
    }
}

TEST_F(Drawing, TextWrapsAtBlanksCutsLongWordsAndShrinksToFit) {
    const Text text = root->add_text("раз two\nabcdefghij", {}, 20);
    EXPECT_EQ(text->local_bounds().size(), (Vec2{100, 40}));
    text->wrap_width = 60;
    // Four lines: the first breaks at its blank, as seven letters need 70, and the long word is
    // cut after six.
    EXPECT_EQ(text->local_bounds().size(), (Vec2{60, 80}));
    text->wrap_width = 0;
    // Fitting scales the whole text: 100 down to 50 halves the height as well. Wrapping was turned
    // off with 0 above, or there would be four lines to shrink.
    text->fit_width = 50;
    EXPECT_EQ(text->local_bounds().size(), (Vec2{50, 20}));
}

Bitmap white_bitmap(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
}

TEST_F(Drawing, APictureFileIsJudgedByContentAndReadAnewEachTime) {
    // An ending that names no known format, so only the content can tell what the file is.
    const Path file = folders.documents / "photo.jpg2";
    const std::string jpeg = encode_jpeg(spot_picture()->pixels());
    write_file(file, jpeg);
    EXPECT_EQ(open_picture(file)->size(), (Vec2{3, 3}));
    // PNG keeps colours exactly, so they can be compared for equality. For the lossy JPEG above
    // only the size is.
    write_file(file, encode_png(plain_picture(0, 0, 255)->pixels()));
    EXPECT_EQ(open_picture(file)->pixels().at(0, 0), kBlue);
    for (const std::string& bad : {std::string(), std::string("<html>"), jpeg.substr(0, 200)}) {
        write_file(file, bad);
        EXPECT_EQ(open_picture(file), nullptr);
    }
}

TEST_F(Drawing, ADecodedPictureKeepsItsColoursAndAlphaAsTheyStand) {
    // Half see-through colour is where a decoder that blended rather than copied would go wrong.
    const Bitmap see_through{2, 1, {200, 100, 50, 128, 10, 20, 30, 0}};
    EXPECT_EQ(decode_picture(encode_png(see_through))->rgba, see_through.rgba);
    // A photograph has no alpha of its own: every texel comes out opaque.
    const auto photo = decode_picture(encode_jpeg(plain_picture(0, 0, 255)->pixels()));
    ASSERT_TRUE(photo);
    for (std::size_t alpha = 3; alpha < photo->rgba.size(); alpha += 4) EXPECT_EQ(photo->rgba[alpha], 255);
}

TEST_F(Drawing, APictureShrunkAsItIsDecodedGivesEachPixelTheMeanOfThoseItStandsFor) {
    // Red on the left, blue on the right, and a bottom row half grey.
    Bitmap halves{4, 2, std::vector<std::uint8_t>(32, 255)};
    for (int x = 0; x < 4; ++x) {
        std::uint8_t* pixel = &halves.rgba[x * 4];
        pixel[0] = x < 2 ? 255 : 0, pixel[1] = 0, pixel[2] = x < 2 ? 0 : 255;
        // Sixteen bytes on is the same column one row down. Three bytes are set, so alpha stays
        // 255.
        std::fill_n(pixel + 16, 3, 0x80);
    }
    const std::string png = encode_png(halves);
    const auto shrunk = decode_picture(png, {2, 1});
    ASSERT_TRUE(shrunk);
    // Each pixel stands for two by two: red is (255 + 255 + 128 + 128) / 4 = 191.5, rounded to
    // 192, while green and blue are 256 / 4 = 64. The right half is the same with red and blue
    // exchanged.
    EXPECT_EQ(shrunk->rgba, (std::vector<std::uint8_t>{192, 64, 64, 255, 64, 64, 192, 255}));
    EXPECT_EQ(decode_picture(png, {100, 100})->rgba, halves.rgba) << "Never grown.";
    // A side asked for as 0 still gives one pixel.
    EXPECT_EQ(decode_picture(png, {0, 1})->width, 1);
}

TEST_F(Drawing, TheDecoderHandsPicturesOverAtALaterPollInOrderAndOnlyToTheLiving) {
    PictureDecoder decoder;
    LifetimeOwner screen, gone;
    std::vector<Vec2> heard;
    // A picture that couldn't be decoded arrives as null and is noted as -1 by -1, so failures
    // keep their place in the order.
    const auto note = [&](Picture picture) { heard.push_back(picture ? picture->size() : Vec2{-1, -1}); };
    std::string too_wide = encode_png(spot_picture()->pixels());
    // The width is stored in bytes 16 to 19, highest first, so this one adds 32 * 256 = 8192 to
    // the 3 already there.
    too_wide[18] = 0x20;  // 8195 pixels, as the header says: refused before decoding.
    decoder.open(screen, encode_png(white_bitmap(8, 4)), {2, 2}, note);
    decoder.open(gone, encode_png(spot_picture()->pixels()), {2, 2}, note);
    decoder.open(screen, "<html>", {2, 2}, note);
    decoder.open(screen, too_wide, {2, 2}, note);
    decoder.open(screen, encode_jpeg(spot_picture()->pixels()), {8, 8}, note);
    // Ended after its request was made, so the result must be dropped at delivery.
    gone.end();
    decoder.wait_until_idle();
    // Even finished work is not handed over before poll(), so handlers run only where poll() is
    // called.
    EXPECT_THAT(heard, testing::IsEmpty());
    decoder.poll();
    // Four of the five requests: the ended owner's is missing, and the last picture keeps its 3 by
    // 3, as it is never grown to 8.
    EXPECT_THAT(heard, testing::ElementsAre(Vec2{2, 2}, Vec2{-1, -1}, Vec2{-1, -1}, Vec2{3, 3}));
}

TEST_F(Drawing, AnOpenedPictureGivesItsPixelsAtEveryAskWhateverBecomesOfItsFile) {
    const Path file = folders.documents / "spot.png";
    write_file(file, encode_png(spot_picture()->pixels()));
    const Picture opened = open_picture(file);
    // The picture must keep what it was opened with. The file is first replaced and then removed,
    // so reading it again would give blue or nothing.
    write_file(file, encode_png(plain_picture(0, 0, 255)->pixels()));
    EXPECT_EQ(opened->pixels().rgba, spot_picture()->pixels().rgba);
    std::filesystem::remove(file);
    EXPECT_EQ(opened->pixels().rgba, spot_picture()->pixels().rgba) << "Asked again.";
}

TEST_F(Drawing, ALibraryPictureDecodedAheadGivesItsPixelsEveryTime) {
    write_file(folders.documents / "spot.png", encode_png(spot_picture()->pixels()));
    // The first 60 bytes include the header with the size, but not the whole picture, so the
    // damage shows only on decoding.
    write_file(folders.documents / "damaged.png", encode_png(spot_picture()->pixels()).substr(0, 60));
    PictureLibrary library(folders.documents);
    library.decode_ahead("spot.png");
    const Picture spot = library.get("spot.png");
    EXPECT_EQ(spot->pixels().rgba, spot_picture()->pixels().rgba);
    EXPECT_EQ(spot->pixels().rgba, spot_picture()->pixels().rgba) << "Asked again, once the early result is taken.";

    const int faults = console::fault_count();
    library.decode_ahead("damaged.png");
    // get() still gives a picture for the damaged file. The failure shows as empty pixels and one
    // more counted fault, though decoding was started ahead.
    EXPECT_TRUE(library.get("damaged.png")->pixels().rgba.empty());
    EXPECT_EQ(console::fault_count(), faults + 1);
}

TEST_F(Drawing, ALibraryPictureWhoseLevelsAreMadeAheadHandsThemOverOnceAndItsPixelsEveryTime) {
    write_file(folders.documents / "spot.png", encode_png(spot_picture()->pixels()));
    write_file(folders.documents / "damaged.png", encode_png(spot_picture()->pixels()).substr(0, 60));
    PictureLibrary library(folders.documents);
    library.decode_ahead("spot.png", PictureData::Ahead::mipmap_levels);
    const Picture spot = library.get("spot.png");
    // Handing the levels over leaves the picture without them, but its pixels can still be asked
    // for, as checked below.
    const std::vector<Bitmap> levels = spot->take_levels();
    ASSERT_EQ(levels.size(), 2U) << "3 by 3, then 1 by 1";
    EXPECT_EQ(levels.front().rgba, spot_picture()->pixels().rgba) << "White on nothing is the same premultiplied.";
    // 255 / 9 = 28.3, rounded to 28, in all four channels, because colour is multiplied by alpha
    // before the mean is taken.
    EXPECT_EQ(levels.back().rgba, (std::vector<std::uint8_t>{28, 28, 28, 28})) << "A ninth of the white centre.";
    EXPECT_TRUE(spot->take_levels().empty()) << "Taken once.";
    EXPECT_EQ(spot->pixels().rgba, spot_picture()->pixels().rgba);

    const int faults = console::fault_count();
    library.decode_ahead("damaged.png", PictureData::Ahead::mipmap_levels);
    const Picture damaged = library.get("damaged.png");
    // Asked before the pixels, so the count below shows that both asks together add a single
    // fault.
    EXPECT_TRUE(damaged->take_levels().empty());
    EXPECT_TRUE(damaged->pixels().rgba.empty());
    EXPECT_EQ(console::fault_count(), faults + 1) << "Reported once, as its pixels are asked for.";
}

}  // namespace
}  // namespace kestrane
