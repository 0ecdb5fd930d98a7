// The colour and size panels, the stamp picker, the help sheet, the pause menu and the on-screen keyboard, as the
// editor uses them.
#include <functional>

#include "platform/files/files.h"
#include "shell/color_picker/color_spaces.h"
#include "shell/keyboard/on_screen_keyboard.h"
#include "tests/editor/screen/author.h"

namespace kestrane::test {
namespace {

// Sums the absolute differences of the three channels, so errors in opposite directions can't
// cancel out.
void expect_near(Color actual, Color expected) {
    EXPECT_NEAR(std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) + std::abs(actual.b - expected.b), 0,
                1e-9);
}

TEST(ColorSpaces, ConvertBothWaysAndTint) {
    // Black has no hue or saturation of its own, yet must come back as black from both spaces.
    for (const Color color :
         {Color{1, 0, 0}, Color{0.2, 0.7, 0.4}, Color{0.3, 0.1, 0.9}, Color{0.9, 0.1, 0.5}, kBlack}) {
        expect_near(hsvToRgb(rgbToHsv(color)), color);
        expect_near(hslToRgb(rgbToHsl(color)), color);
    }
    // A hue of 1 is a full turn and means red, like 0.
    expect_near(hsvToRgb({1, 1, 1}), {1, 0, 0});
    // Hue 1/3 is green. At lightness 0.75 the spread is 1 - |2 * 0.75 - 1| = 0.5, so the channels
    // run from 0.5 to 1.
    expect_near(hslToRgb({1.0 / 3, 1, 0.75}), {0.5, 1, 0.5});
    expect_near(lighter_tint(Color{1, 0, 0}), {1, 0.5, 0.5});
    expect_near(lighter_tint(kBlack), Color::grey(0.7));
}

TEST(OnADesktop, TheHelpSheetClosesTheStampPickerAndSpeaksThePlayersLanguage) {
    Author author({.driver = {.locale = "ru-RU"}});
    author.start();
    author.open_level("hill");
    author->key("f");
    EXPECT_TRUE(author.sees(author.text_of("no objects")));
    // The key is itself an English text, so seeing it would mean an untranslated label.
    EXPECT_FALSE(author.sees("no objects"));
    author->key("f1");
    EXPECT_TRUE(author.sees(author.text_of("tools:")));
    EXPECT_FALSE(author.sees(author.text_of("no objects")));
}

TEST(InRussian, TheColourAndSizePanelsSpeakIt) {
    Author author({.device = "phone", .driver = {.locale = "ru-RU"}});
    author.start();
    author.open_level("hill");
    // Compares whole texts and wants exactly one, so a label drawn twice fails as well.
    const auto shows_exactly = [&](const std::string& text) {
        return std::ranges::count(author->texts(), text, &VisibleText::text) == 1;
    };
    author->tap({118, 440});
    EXPECT_TRUE(shows_exactly(author.text_of("custom colors:")));
    EXPECT_TRUE(author.sees(author.text_of("hsv color: ") + "0° 0% 0%"));
    author->tap({193, 440});
    EXPECT_TRUE(shows_exactly(author.text_of("line size:")));
    EXPECT_TRUE(shows_exactly(author.text_of("Rounded:")));
    EXPECT_TRUE(shows_exactly(author.text_of("off")));
    EXPECT_FALSE(author.sees("line size:"));
}

class OnAPhone : public testing::Test {
protected:
    OnAPhone() { author.start(); }

    /// A point of the open panel, given by its offset from the left end of one of the panel's labels.
    Vec2 beside(std::string_view label, Vec2 offset) {
        // Texts report their centre. At 5 points per character for half the width, the 14
        // characters of "custom colors:" put the left end 70 points left of it.
        for (const VisibleText& text : author->texts()) {
            if (text.text == label) return text.centre - Vec2{5.0 * static_cast<double>(label.size()), 0} + offset;
        }
        throw std::invalid_argument("no such label");
    }

    Author author{{.device = "phone"}};
};

TEST_F(OnAPhone, ThePanelsRecolourAndResizeTheSelectedLineAndKeepAHeldColour) {
    author.open_level("hill");
    author->drag({400, 100}, {600, 100});
    author.press("move.png");
    // The tap on the middle of the line selects it for the panels below.
    author->tap({500, 100});

    author->tap({118, 440});
    const Vec2 hue_bar = beside("custom colors:", {0, -110});
    // Both bars are dragged to the right for 100% each; at a brightness of 0 the colour would stay
    // black whatever the hue.
    for (const double bar : {40, 80}) author->drag(hue_bar + Vec2{150, bar}, hue_bar + Vec2{400, bar});
    author->tap(hue_bar + Vec2{100, 0});
    EXPECT_TRUE(author.sees("hsv color: 120° 100% 100%"));
    const Vec2 slot = hue_bar + Vec2{146, 154};
    // Holding the slot for 400 ms stores the current green in it. The other slot then turns the
    // line black, so the green that returns must have come from the held slot.
    author->touch(1, TouchPhase::began, slot);
    author->wait(400);
    author->touch(1, TouchPhase::ended, slot);
    author->frames(1);
    author->tap(hue_bar + Vec2{26, 154});
    EXPECT_EQ(author.drawing().track[0].color, kBlack);
    author->tap(slot);
    expect_near(*author.drawing().track[0].color, {0, 1, 0});

    author->tap({193, 440});
    EXPECT_FALSE(author.sees("hsv color"));
    author->tap(beside("line size:", {-5, 30}));
    author->tap(beside("line size:", {270, 64}));
    author.tap_text("off");
    EXPECT_EQ(author.drawing().track[0].thickness, 2);
    EXPECT_TRUE(author.drawing().track[0].rounded);
}

TEST(AResize, OpensThePanelAgainOnTheSwatchThatOpenedIt) {
    const struct {
        const char* device;
        std::vector<Vec2> taps;
        std::string_view heading;
        std::string_view beside;  ///< A button that must stay in sight with the swatch.
    } cases[] = {{"phone", {{118, 440}}, "hsv color: 0° 0% 0%", "move.png"},
                 {"phone", {{193, 440}}, "line size:", "move.png"},
                 {"phone", {{757, 440}, {157, 440}}, "hsv color: 240° 100% 100%", "camera.png"},
                 {"desktop", {{18, 99}}, "hsv color: 0° 0% 0%", "camera.png"}};
    for (const auto& [device, taps, heading, beside] : cases) {
        SCOPED_TRACE(heading);
        Author author({.device = device});
        author.start();
        author.open_level("hill");
        // The blue background gives its swatch the heading 240° 100% 100%, while the line colour's
        // reads 0° 0% 0%, so the heading tells which swatch the panel belongs to.
        author.levels().save("hill", {.finish = Vec2{700, 100}, .view = LevelView{}, .background = Color{0, 0, 1}});
        author->scene("editor");
        for (const Vec2 tap : taps) {
            author->tap(tap);
            author->wait(200);
        }
        ASSERT_TRUE(author.sees(heading));
        for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 480}}) {
            author->resize(window);
            author->wait(300);
            // Exactly one, as a rebuild that opened the panel over an old one would show two.
            EXPECT_EQ(std::ranges::count(author->texts(), heading, &VisibleText::text), 1);
            EXPECT_TRUE(author.find(beside)) << "The swatch's panel stands open too.";
        }
        author->tap({400, 200});
        EXPECT_FALSE(author.sees(heading)) << "and it still closes.";
        // The closing tap landed on the drawing and must not change the colour.
        EXPECT_EQ(author.drawing().background, (Color{0, 0, 1}));
    }
}

TEST(AResize, LeavesTheOverlayThatWasOpenOpenAsItWas) {
    const auto opens_page_two = [](Author& author) {
        // Thirteen objects, 10 to 22, are more than one page holds. The editor scene is opened
        // again after they are saved, and the drag of 100 points is long enough to turn the page.
        for (int i = 10; i < 23; ++i) author.objects().save("obj_" + std::to_string(i), {});
        author->scene("editor");
        author.press("sel_obj.png");
        author->drag({400, 240}, {300, 240});
    };
    // Each case pairs the way to open an overlay with the sign that it stands open. The sign is
    // checked before the first resize too, so a failed opening isn't put down to the resize.
    const struct {
        const char* overlay;
        const char* device;
        std::function<void(Author&)> open;
        std::function<testing::AssertionResult(Author&)> stands_open;
    } cases[] = {
        {"help sheet", "phone", [](Author& author) { author.press("208.png"); },
         [](Author& author) { return author.sees(author.text_of("upload your track")); }},
        {"help sheet", "desktop", [](Author& author) { author->key("f1"); },
         [](Author& author) { return author.sees(author.text_of("shortcuts:")); }},
        {"pause menu", "phone", [](Author& author) { author.press("p_edit.png"); },
         [](Author& author) { return author.sees_picture("button/resume_l.png"); }},
        {"stamp picker on its second page", "phone", opens_page_two, [](Author& author) { return author.sees("2/2"); }},
        {"bonus row", "phone",
         [](Author& author) {
             author.press("checkpoint_i.png");
             author.press("checkpoint_i_s.png");
         },
         [](Author& author) { return author.sees_picture("turbo_b.png"); }},
        {"timer field", "phone",
         [](Author& author) {
             author.press("mode_0.png");
             author.press("stopwatch.png");
         },
         [](Author& author) { return author.sees_picture("cn.png"); }},
    };
    for (const auto& [overlay, device, open, stands_open] : cases) {
        SCOPED_TRACE(testing::Message() << overlay << " on a " << device);
        Author author({.device = device});
        author.start();
        author.open_level("hill");
        open(author);
        author->wait(600);
        ASSERT_TRUE(stands_open(author));
        for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 480}}) {
            author->resize(window);
            author->wait(300);
            EXPECT_TRUE(stands_open(author));
        }
    }
}

TEST(AResize, KeepsAPhotoUnderWayAndTheTestRideThatWaitsForIt) {
    // The editor is built anew once the shape has held for 150 ms, and the capture is made 10 frames after the press.
    const struct {
        const char* under_way;
        const char* press;
        double resized_ms;      ///< From the press; before it, below 0.
        std::string_view then;  ///< The scene it ends on.
    } cases[] = {{"before the capture", "camera.png", -20, "editor"},
                 {"while the capture shows", "camera.png", 600, "editor"},
                 {"before a test ride", "start.png", -20, "game"},
                 {"while a test ride waits for its picture", "start.png", 600, "game"}};
    for (const auto& [under_way, press, resized_ms, then] : cases) {
        SCOPED_TRACE(under_way);
        Author author;
        author.start();
        author.open_level("hill");
        // Without a stored picture, the test ride has to wait for a new capture.
        remove_file(author.levels().picture("hill"));
        // A value below 0 resizes first: -20 gives a wait of 20 ms before the press and none after
        // it, which leaves 130 ms until the rebuild. 600 presses first and resizes 600 ms later.
        if (resized_ms < 0) author->resize({1024, 768});
        author->wait(std::max(0.0, -resized_ms));
        author.press(press);
        author->wait(std::max(0.0, resized_ms));
        if (resized_ms >= 0) author->resize({1024, 768});
        author->wait(3000);
        EXPECT_TRUE(author.levels().has_picture("hill"));
        EXPECT_EQ(author->where(), then);
        // A test ride ends in the game, where the editor's controls can't be looked up.
        if (then != "editor") continue;
        const std::optional<Vec2> camera = author.find("camera.png");
        EXPECT_TRUE(camera) << "with the controls back";
        // Opening the scene afresh gives the reference: the camera button must already have stood
        // where an editor laid out for 1024 by 768 puts it.
        author->scene("editor");
        EXPECT_EQ(author.find("camera.png"), camera) << "on the editor built for the new shape";
    }
}

TEST(AResize, LeavesTheFocusOfTheDesktopPauseMenuWhereItWas) {
    Author author;
    author.start();
    author.open_level("hill");
    author->key("escape");
    author->key("down");
    author->resize({1024, 768});
    author->wait(300);
    // One step before the resize and one after it reach the third entry. If the focus had gone
    // back to the first, this step would reach only the second.
    author->key("down");
    author->key("space");
    author->wait(600);
    EXPECT_EQ(author->where(), "selectlevelEdit") << "Exit, the third entry, is pressed";
}

TEST_F(OnAPhone, TheStampPickerTurnsItsPagesOnALongSwipeOnly) {
    for (int i = 10; i < 23; ++i) author.objects().save("obj_" + std::to_string(i), {});
    author.open_level("hill");
    author.press("sel_obj.png");
    // A drag of 50 points leaves the page as it is, and the one of 60 below turns it.
    author->drag({400, 240}, {350, 240});
    EXPECT_TRUE(author.sees("1/2"));
    author->drag({400, 240}, {340, 240});
    author->wait(600);
    // The first place in the picker; on the second page it holds obj_22, the last of the thirteen
    // objects.
    author->tap({212, 145});
    EXPECT_TRUE(author.sees("tool:object obj 22"));
    EXPECT_EQ(author->gWS().sdv_sel_obj, 2);
}

TEST_F(OnAPhone, ItemsOutOfViewAppearWhenTheViewReachesThem) {
    author.open_level("far");
    author.levels().save("far", {.finish = Vec2{5000, 0}, .track = {{{4900, 105}, {5100, 105}, Color{1, 0, 0}}}});
    author->scene("editor");
    author.press("end.png");
    author.press("end_s.png");
    // With the finish (5000, 0) brought to the middle of the screen at (400, 240), this pixel is
    // the world point (5005, 105), which lies on the red line. The line starts far outside the
    // first view.
    EXPECT_EQ(author->picture().at(405, 345), (Color{1, 0, 0}));
}

TEST_F(OnAPhone, TheKeyboardShiftsDeletesAndStopsAtTenCharacters) {
    author->scene("selectobjectEdit");
    OnScreenKeyboard keyboard(author->game(), author->platform().scenes.current()->view());
    keyboard.text = "12345678";
    keyboard.drawKeyBoard();
    // From 8 characters, G and h make 10, so j is refused. DEL takes the h away and k fills its
    // place. SHIFT is pressed again after G to get back to small letters.
    for (const char* key : {"SHIFT", "G", "SHIFT", "h", "j", "DEL", "k"}) {
        author->wait(300);
        author.tap_text(key);
    }
    keyboard.destroy();
    EXPECT_EQ(keyboard.text, "12345678Gk");
}

}  // namespace
}  // namespace kestrane::test
