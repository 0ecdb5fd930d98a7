// The renderer's batching: small pictures share pages of an atlas, and the plain shapes between them join their draw.
#include <gmock/gmock.h>

#include "platform/render/atlas.h"
#include "platform/render/mipmaps.h"
#include "platform/window/gl_window.h"
#include "tests/platform/runtime/running.h"

namespace kestrane {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// Builds an opaque square of one colour. Channels are cut down to whole steps of 255, an error far
// below the tolerance of expect_colour().
Picture plain_picture(int side, Color color) {
    Bitmap bitmap{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
        bitmap.rgba.insert(bitmap.rgba.end(),
                           {static_cast<std::uint8_t>(color.r * 255), static_cast<std::uint8_t>(color.g * 255),
                            static_cast<std::uint8_t>(color.b * 255), 255});
    }
    return make_picture(std::move(bitmap));
}

// Reads the number as three digits in base 4, one for each channel, so 0 to 63 give different
// colours: 7 is 3 + 1 * 4, hence {1, 1/3, 0}. Number 0 is black, like the background, which is why
// several tests start from 1.
Color colour_number(int i) {
    return {(i % 4) / 3.0, (i / 4 % 4) / 3.0, (i / 16 % 4) / 3.0};
}

// Runs each test with an offscreen window on the stage. Tests count the draws and atlas pages of a
// presented frame, and sample colours to see that sharing them has not changed the picture.
class Batching : public Running {
protected:
    void SetUp() override {
        auto opened = GlWindow::open(platform.stage, GlWindow::Mode::offscreen);
        ASSERT_TRUE(opened) << opened.error().message;
        window = std::move(*opened);
        // The callback uses window through this, so it must not be called once the window is gone.
        platform.stage.set_rasteriser([this](const DisplayNode& node, const Box& area, PixelSize size) {
            return window->capture(node, area, size);
        });
    }
    // Takes the callback away while the window still exists: the stage belongs to the base class
    // and outlives this class's members.
    void TearDown() override { platform.stage.set_rasteriser({}); }

    // Draws one frame and returns its counts. Tests that need the counts call this before sampling
    // colours.
    Renderer::Work present() {
        window->present();
        return window->renderer().last_frame();
    }

    void expect_colour(Vec2 point, Color expected, const std::string& what) {
        const Color drawn = platform.stage.sample(point);
        EXPECT_NEAR(drawn.r, expected.r, 0.02) << what;
        EXPECT_NEAR(drawn.g, expected.g, 0.02) << what;
        EXPECT_NEAR(drawn.b, expected.b, 0.02) << what;
    }

    std::unique_ptr<GlWindow> window;
};

// Adds picture, circle and turned box in turn, 24 objects with pictures of eight different sizes.
// A single draw shows that neither the change of kind, of picture nor of angle splits the batch.
TEST_F(Batching, PicturesAndThePlainShapesBetweenThemTakeOneDraw) {
    for (int i = 0; i < 8; ++i) {
        const Vec2 at{60.0 + 80 * i, 100};
        root->add_image(plain_picture(16 + i, colour_number(i + 1)), at, Vec2{40, 40});
        root->add_circle(at + Vec2{0, 60}, 10, kWhite);
        root->add_rounded_rect(at + Vec2{0, 100}, {30, 20}, 4, kRed)->rotation = 10;
    }
    EXPECT_EQ(present().draws, 1);
    for (int i = 0; i < 8; ++i) {
        const Vec2 at{60.0 + 80 * i, 100};
        expect_colour(at, colour_number(i + 1), "picture");
        expect_colour(at + Vec2{0, 60}, kWhite, "circle");
        expect_colour(at + Vec2{0, 100}, kRed, "rounded box");
    }
}

TEST_F(Batching, TextsBesidePicturesShareADrawAndWhatOverlapsKeepsItsOrder) {
    for (int i = 0; i < 4; ++i) {
        root->add_image(plain_picture(8, colour_number(i + 1)), {100, 60.0 + 40 * i}, Vec2{20, 20});
        root->add_text("█", {140, 60.0 + 40 * i}, 20, kWhite);
    }
    // Pictures and texts were added alternately, but none overlap, so they can be gathered into
    // two draws instead of eight.
    EXPECT_EQ(present().draws, 2);

    // A picture, a text over it, and another picture over both.
    root->add_image(plain_picture(8, kRed), {400, 240}, Vec2{40, 40});
    root->add_text("█", {400, 240}, 40, kBlue);
    // Reaches only 4 from the centre. The probe 10 below it therefore meets the text, which in
    // turn hides the red picture, so both steps of the order are seen.
    root->add_image(plain_picture(8, kWhite), {400, 240}, Vec2{8, 8});
    expect_colour({400, 240}, kWhite, "the last picture");
    expect_colour({400, 250}, kBlue, "the text");
}

TEST_F(Batching, ABlackVeilOverAPictureAloneJoinsItsDrawAndLooksAsItWouldInADrawOfItsOwn) {
    // Too large to share a page. Translucent throughout, the second has no texel that a veil could be drawn from.
    const int side = render::Atlas::kLargestSide + 1;
    Bitmap translucent{side, side, {}};
    for (int i = 0; i < side * side; ++i) translucent.rgba.insert(translucent.rgba.end(), {255, 0, 0, 128});
    struct Case {
        const char* name;
        Picture picture;
        Color veil;
        int draws;
        Color under, beside;  ///< Where the veil covers the picture, and where only the background.
    };
    // Black at 0.75 leaves a quarter of the red. The translucent red is already half dark, and a
    // veil of 0.5 halves it again to 0.25. A black tint turns any opaque texel black, but no tint
    // turns a red texel blue, so the blue veil needs a second draw.
    const Case cases[] = {
        {"black, over an opaque picture", plain_picture(side, kRed), kBlack.with_alpha(0.75), 1, {0.25, 0, 0}, {}},
        {"black, over a picture with no opaque texel",
         make_picture(std::move(translucent)),
         kBlack.with_alpha(0.5),
         2,
         {0.25, 0, 0},
         {}},
        {"blue, which no texel of the picture shows",
         plain_picture(side, kRed),
         kBlue.with_alpha(0.5),
         2,
         {0.5, 0, 0.5},
         {0, 0, 0.5}},
    };
    for (const Case& c : cases) {
        const Image image = root->add_image(c.picture, {300, 240}, Vec2{200, 200});
        // Far larger than the picture, so it must also look right where only background lies
        // beneath, as the probe at x = 700 checks.
        const Shape veil = root->add_rect({400, 240}, {8000, 4800}, c.veil);
        EXPECT_EQ(present().draws, c.draws) << c.name;
        expect_colour({300, 240}, c.under, c.name);
        expect_colour({700, 240}, c.beside, c.name);
        // Both go before the next case, or they would add to its draws and show through its veil.
        image->remove();
        veil->remove();
    }
}

TEST_F(Batching, APictureSharingAPageLooksAsItWouldAlone) {
    struct Case {
        const char* name;
        int side;
        Vec2 size;   ///< as drawn
        Vec2 probe;  ///< from the centre
    };
    // The probes lie half a pixel inside the drawn edge, where a neighbour's colour would bleed in
    // first: a picture 80 wide ends 40 from its centre and is probed at 39.5.
    const Case cases[] = {
        {"edge of a stretched picture", 4, {80, 80}, {39.5, 39.5}},
        {"shrunk far", 64, {6, 6}, {}},
        {"largest that shares at half its size", render::Atlas::kLargestSide, {128, 128}, {63.5, 0}},
        {"too large to share at half its size", render::Atlas::kLargestSide + 1, {128, 128}, {63.5, 0}},
        {"too large to share whole, but shrunk far enough", 3 * render::Atlas::kLargestSide, {60, 60}, {29.5, 0}},
    };
    double x = 60;
    for (const Case& c : cases) {
        // Neighbours of other colours on the same page must not bleed in.
        root->add_image(plain_picture(c.side, kRed), {x, 100}, c.size);
        root->add_image(plain_picture(c.side, kBlue), {x, 300}, c.size);
        // Added last on purpose: at 128 high and 100 apart the pictures overlap, and the probed
        // one must be on top.
        root->add_image(plain_picture(c.side, kWhite), {x, 200}, c.size);
        expect_colour(Vec2{x, 200} + c.probe, kWhite, c.name);
        // Less than the widest picture, so each case is probed before the next column covers its
        // edge.
        x += 120;
    }
}

TEST_F(Batching, PagesAreAddedAsNeededAndTheRoomOfPicturesGoneIsTakenAgain) {
    // Drawn at half their size, the pictures are kept from their finest level.
    const auto place = [](int i) { return Vec2{50.0 + 100 * (i % 8), 90.0 + 150 * (i / 8)}; };
    // Shows 24 pictures in a grid of 8 by 3, checks each colour, removes them and returns how many
    // pages the frame needed. Two pictures given the same room on a page would show as a wrong
    // colour.
    const auto show_many = [&] {
        std::vector<Image> images;
        images.reserve(24);
        for (int i = 0; i < 24; ++i)
            images.push_back(root->add_image(plain_picture(200, colour_number(i)), place(i), Vec2{100, 100}));
        const Renderer::Work work = present();
        for (int i = 0; i < 24; ++i) expect_colour(place(i), colour_number(i), "picture " + std::to_string(i));
        for (const Image& image : images) image->remove();
        return work.atlas_pages;
    };
    const int pages = show_many();
    EXPECT_GT(pages, 1);
    // With nothing left to show, the atlas shrinks back to one page.
    EXPECT_EQ(present().atlas_pages, 1);
    // The same count again means that the room was reused. Were it lost, the second round would
    // need more.
    EXPECT_EQ(show_many(), pages);
}

TEST_F(Batching, TallPicturesOfTheNextScreenTakeTheRoomOfLowOnesGoneAndOfHiddenOnes) {
    // Rows of low pictures, then one that stays but is hidden, above them on the page.
    std::vector<Image> low;
    // All in one spot, as only their room on the page matters here, not how they look.
    for (int i = 0; i < 12; ++i) low.push_back(root->add_image(plain_picture(100, colour_number(i)), {400, 240}, {}));
    ASSERT_EQ(present().atlas_pages, 1);
    const Image kept = root->add_image(plain_picture(60, kRed), {400, 400}, Vec2{60, 60});
    // Gives the kept picture its place while the low ones still hold theirs. Removing them first
    // would let it take their room, and nothing would lie in the way of the tall ones.
    present();
    for (const Image& image : low) image->remove();
    kept->visible = false;

    for (int i = 0; i < 4; ++i) {
        root->add_image(plain_picture(180, colour_number(i + 1)), {60.0 + 120 * i, 240}, Vec2{90, 90});
    }
    EXPECT_EQ(present().atlas_pages, 1);
    for (int i = 0; i < 4; ++i) {
        expect_colour({60.0 + 120 * i, 240}, colour_number(i + 1), "picture " + std::to_string(i));
    }
    // Its room may have been given away while it was hidden, so being shown again must bring back
    // its own colour without a second page.
    kept->visible = true;
    EXPECT_EQ(present().atlas_pages, 1);
    expect_colour({400, 400}, kRed, "the hidden picture, shown again");
}

TEST_F(Batching, APictureDrawnSmallIsMadeAgainWhenItIsDrawnLarger) {
    // Checks of two texels, which the levels left out of a small drawing blur to grey.
    Bitmap checks{128, 128, {}};
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // Halving the coordinates makes checks two texels wide. Drawn at its own size around
            // (400, 240), the picture has texel (65, 65) at (401, 241), where 32 + 32 is even and
            // white, and (67, 65) at (403, 241), where 33 + 32 is odd and black.
            const std::uint8_t level = (x / 2 + y / 2) % 2 == 0 ? 255 : 0;
            checks.rgba.insert(checks.rgba.end(), {level, level, level, 255});
        }
    }
    const Image image = root->add_image(make_picture(std::move(checks)), {400, 240}, Vec2{16, 16});
    // Lets the atlas take the picture at an eighth of its size first. Without this frame the
    // larger drawing would be the first, and nothing would have to be made again.
    present();
    image->size = {128, 128};
    present();
    expect_colour({401, 241}, kWhite, "a white check");
    expect_colour({403, 241}, kBlack, "a black check");
}

TEST(Mipmaps, LevelsFinerThanADrawingSamplesAreLeftOut) {
    struct Case {
        const char* name;
        Transform texels_to_pixels;
    };
    const Case cases[] = {
        {"at its own size", Transform::placing({}, 0, {1, 1})},
        {"at half its size", Transform::placing({}, 0, {0.5, 0.5})},
        {"just large enough for its finest level to make a quarter of the colour",
         Transform::placing({}, 0, {0.43, 0.43})},
        {"at 0.4, as the tiles of a level grid are", Transform::placing({}, 0, {0.4, 0.4})},
        {"at a third", Transform::placing({}, 0, {1 / 3.0, 1 / 3.0})},
        {"at a third, mirrored", Transform::placing({}, 0, {-1 / 3.0, 1 / 3.0})},
        {"at a third, turned", Transform::placing({}, 45, {1 / 3.0, 1 / 3.0})},
        {"at a third one way, at its size the other, as the driver takes the larger",
         Transform::placing({}, 0, {1 / 3.0, 1})},
        {"at a tenth", Transform::placing({}, 0, {0.1, 0.1})},
        {"at a thousandth", Transform::placing({}, 0, {0.001, 0.001})},
        {"at no size", Transform::placing({}, 0, {0, 0})},
    };
    // In the order of the cases, so a new case needs its number at the same place. The count
    // follows the halvings but isn't simply rounded down: 0.43 is 1.22 halvings and gives 0, 0.4
    // is 1.32 and gives 1. A tenth, 3.32, gives 3. The tiniest drawing is held to the limit, and
    // no size at all gives 0.
    const int expected[] = {0, 0, 0, 1, 1, 1, 0, 1, 3, render::kMostUnsampledLevels, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(render::unsampled_levels(cases[i].texels_to_pixels), expected[i]) << cases[i].name;
    }
}

TEST(Mipmaps, EachLevelHalvesRoundingDownAndEachTexelIsTheMeanOfThoseBeneathIt) {
    struct Case {
        Bitmap from;
        Bitmap expected;
    };
    // Means are rounded to the nearest, halves upwards: 267 / 4 = 66.75 gives 67, and 127.5 gives
    // 128. An odd side loses no texel: three go into one, and of five the middle one counts in
    // both halves, (0 + 10 + 20) / 3 = 10 and (20 + 30 + 40) / 3 = 30. A side of 1 stays 1.
    const Case cases[] = {
        {{2, 2, {0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 255, 255, 255, 255}}, {1, 1, {67, 67, 67, 67}}},
        {{3, 1, {0, 0, 0, 0, 3, 3, 3, 3, 9, 9, 9, 9}}, {1, 1, {4, 4, 4, 4}}},
        {{5, 1, {0, 0, 0, 0, 10, 10, 10, 10, 20, 20, 20, 20, 30, 30, 30, 30, 40, 40, 40, 40}},
         {2, 1, {10, 10, 10, 10, 30, 30, 30, 30}}},
        {{1, 2, {0, 0, 0, 0, 255, 255, 255, 255}}, {1, 1, {128, 128, 128, 128}}},
    };
    for (const Case& c : cases) {
        const Bitmap next = next_mipmap_level(c.from);
        EXPECT_EQ(next.width, c.expected.width);
        EXPECT_EQ(next.height, c.expected.height);
        EXPECT_EQ(next.rgba, c.expected.rgba) << c.from.width << "x" << c.from.height;
    }
}

}  // namespace
}  // namespace kestrane
