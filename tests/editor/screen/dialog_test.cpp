// A question over the editor dims the drawing: what lies beyond the question's box stays in sight.
#include "shell/ui/dialog.h"
#include "platform/display/bitmap.h"
#include "platform/display/stage.h"
#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "tests/editor/screen/author.h"

namespace kestrane::test {
namespace {

/// Of the brightest pixel near it, dimmed or not: the flag's black squares, and neither the paper nor the grid.
constexpr double kDark = 0.4;

/// The pixels of the shown finish flag that stand out dark from the rest of it.
int dark_pixels_of_the_flag(Author& author) {
    // The grid's cursor is the same picture, drawn small.
    const std::vector<Box> flags = author.picture_boxes("fin.png");
    const auto flag = std::ranges::max_element(flags, {}, &Box::width);
    if (flag == flags.end()) return 0;
    const Stage& stage = author->platform().stage;
    const Bitmap frame = author->picture();
    const auto pixel = [&](Vec2 point) {
        return (point - Vec2{stage.view().left, stage.view().top}) / stage.points_per_pixel();
    };
    const Vec2 from = pixel({flag->left, flag->top}), to = pixel({flag->right, flag->bottom});

    std::vector<double> brightness;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const Color color = frame.at(x, y);
            brightness.push_back(std::max({color.r, color.g, color.b}));
        }
    }
    const double brightest = std::ranges::max(brightness);
    return static_cast<int>(std::ranges::count_if(brightness, [&](double b) { return b < brightest * kDark; }));
}

struct Look {
    const char* device;
    PixelSize size;
};

class EditorDialog : public testing::TestWithParam<Look> {};

TEST_P(EditorDialog, LeavesTheDrawingBeyondItsBoxInSight) {
    Author author({.device = GetParam().device, .driver = {.size = GetParam().size}});
    author.start();
    author.open_level("Flag");  // its finish stands at the top right, clear of the question's box
    author->wait(500);
    author->drag({300, 100}, {500, 150});
    const int before = dark_pixels_of_the_flag(author);
    ASSERT_GT(before, 100);

    author.pause_and("exit");
    author->wait(1000);
    ASSERT_TRUE(author->game().dialog.is_open());
    EXPECT_GT(dark_pixels_of_the_flag(author), before * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Looks, EditorDialog,
                         testing::Values(Look{"desktop", {800, 480}}, Look{"desktop", {1920, 1080}},
                                         Look{"phone", {1280, 720}}),
                         [](const auto& info) {
                             return fmt::format("{}_{}x{}", info.param.device, info.param.size.width,
                                                info.param.size.height);
                         });

}  // namespace
}  // namespace kestrane::test
