/*
 * Works the settings screen and the touch-layout editor by keys and taps, then checks both the
 * running game and the files it leaves behind. A second start on the same player reads those files
 * again, which is how a test proves that a change lasts. The editor's tests compare a whole
 * TouchLayout or measure the pads on the screen, because a drag or a new size reaches the file
 * only with Back.
 */
#include <fmt/format.h>

#include "menus/settings/touch_layout_editor.h"
#include "platform/files/files.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "shell/ui/layout.h"
#include "tests/support/player/player.h"

namespace kestrane::menus {
namespace {

std::string saved_settings(const test::Player& player) {
    return read_file(SettingFile::path(player.folders())).value_or("");
}

TEST(Settings, KeysFlipEverySwitchAndTheOtherValuesPassThrough) {
    test::Player player({.driver = {.locale = "ru-RU"}});
    SettingFile{.control = 5, .theme_n = 3, .zoom = 0.9}.save(player.folders());
    player.start().run("scene setting\n key up");
    for (int i = 0; i < 6; ++i) player.run("key space\n key down");
    player->wait(2100);
    EXPECT_EQ(player->platform().audio.volume(channel::kMenuMusic), 0);
    EXPECT_FALSE(player->gWS().sounds);
    EXPECT_TRUE(player->gWS().inversionColor);

    // Back is hidden on the desktop, so the strip names the key instead.
    EXPECT_TRUE(player.sees("назад"));
    player->key("escape");
    EXPECT_EQ(player->where(), "menu");
    // Lines one, four and five are the control, theme_n and zoom saved above; none of the six
    // switches may touch them.
    EXPECT_EQ(saved_settings(player), "5\n1\n1\n3\n0.9\n0\n0\n0\n0\n1\n");
}

TEST(Settings, TheLanguageChangesAtOnceAndLasts) {
    test::Player player({.device = "phone"});
    player.start().run("scene setting\n tap 160 371");
    EXPECT_TRUE(player.sees("НАСТРОЙКИ"));
    // The device's locale has not changed, so the language must come from the saved settings.
    EXPECT_TRUE(player.start().sees("карьера"));
}

TEST(Settings, RebindingAKeyReopensThePanelAndKeepsTheSwitches) {
    test::Player player;
    player.start().run("scene setting\n key space\n key c\n key down\n key space");
    EXPECT_FALSE(player.sees("enter new button"));
    // The prompt opens a little after space, so the new key is sent only once it is up.
    player->wait(250);
    EXPECT_TRUE(player.sees("enter new button"));

    player->key("x");
    EXPECT_FALSE(player.sees("enter new button"));
    EXPECT_TRUE(player.sees("lean left"));
    EXPECT_FALSE(SettingFile::load(player.folders()).sounds);

    player.run("key z\n key f");
    EXPECT_TRUE(player.sees("window mode"));
    player.start();
    // Only the entry that was picked takes the new key; ac keeps its own.
    EXPECT_EQ(player->game().control_dat.br, "x");
    EXPECT_EQ(player->game().control_dat.ac, "up");
    EXPECT_TRUE(player->platform().system.full_screen);
}

TEST(TouchLayoutEditor, ScalesRunInTenthsThroughFullSize) {
    double scale = 0.6;
    // The steps run from 0.4 to 1.0 and then start again at 0.4. Adding 0.1 four times to 0.6
    // gives slightly less than 1.0 in binary, so a bare comparison with 1.0 would let the scale
    // run on to 1.1.
    for (const double expected : {0.7, 0.8, 0.9, 1.0, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 0.4}) {
        scale = next_pad_scale(scale);
        EXPECT_NEAR(scale, expected, 1e-9);
    }
}

TEST(TouchLayoutEditor, BackSavesDragsAndSizesAndOnlyAConfirmedResetUndoesThem) {
    constexpr char kOpenEditor[] = "tap 160 185\n";
    constexpr char kReset[] = "tap 160 47\n wait 400";
    test::Player player({.device = "phone"});
    const auto saved = [&] { return TouchLayout::load(player.folders(), {}); };
    player.start()->scene("setting");
    player.run(kOpenEditor);
    player.run("drag 720 380 620 200\n wait 500\n tap 90 370\n tap 90 370\n tap 90 370\n tap 640 47");
    EXPECT_EQ(player->where(), "setting");
    TouchLayout expected = TouchLayout::initial(false, {});
    // Starting from the defaults makes the comparison cover the untouched pads as well. The finger
    // lets go at (620, 200) but a's centre lands on (610, 190): a pad keeps the distance at which
    // it was grabbed.
    expected.a.centre = {610, 190};
    expected.l.scale = 0.7;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(SettingFile::load(player.folders()).control, 0);

    player.run(kOpenEditor);
    // Cancel comes first, while there are still changes to lose. A confirmed reset is in the file
    // at once, without Back.
    for (const auto& [answer, result] :
         {std::pair{"cancel", expected}, {"reset", TouchLayout::after_reset(false, {})}}) {
        player.run(kReset);
        player.tap_text(answer);
        player->wait(300);
        EXPECT_EQ(saved(), result) << answer;
    }
}

TEST(TouchLayoutEditor, ANewWindowShapeKeepsTheDragsAndSizesNotYetSaved) {
    test::Player player({.device = "phone"});
    player.start()->scene("setting");
    player.run("tap 160 185\n drag 720 380 620 200\n wait 500\n tap 90 370\n tap 90 370\n tap 90 370");
    // The width of l's picture stands for its scale.
    const auto placed = [&] {
        return std::pair{player.pictures("b_a.png"), player.picture_boxes("b_l.png").at(0).width()};
    };
    const auto before = placed();
    // Shows that the drag took effect, so that the later comparison is not between two default
    // layouts.
    ASSERT_EQ(before.first, (std::vector<Vec2>{{610, 190}}));
    player->resize({1024, 768});
    player->wait(1000);
    EXPECT_EQ(placed(), before);
    EXPECT_NE(TouchLayout::load(player.folders(), {}).a.centre, Vec2(610, 190)) << "Back has not saved them yet.";
}

TEST(TouchLayoutEditor, NothingCoversItsButtonsAfterAScreenWithTheCounters) {
    for (const char* device : {"desktop", "phone"}) {
        for (const char* locale : {"en-US", "ru-RU"}) {
            SCOPED_TRACE(fmt::format("{} {}", device, locale));
            test::Player player({.device = device, .driver = {.locale = locale}});
            player.start()->scene("selectlevelWorld");
            player->wait(500);
            ASSERT_TRUE(player->game().playerGroupOffline->is_shown()) << "the counters are up";
            player->scene("setup_control");
            player->wait(500);

            const Vec2 size = Layout(player->game()).button_size();
            for (const std::string_view button : {"back_l.png", "reset.png"}) {
                // The picture's name depends on the language, and exactly one must be found before
                // shown[0] is read.
                const std::vector<Vec2> shown = player.pictures(player->game().language.get_btn(button));
                ASSERT_EQ(shown.size(), 1U) << button;
                for (const VisibleText& text : player->texts()) {
                    EXPECT_FALSE(text.box().overlaps(Box::around(shown[0], size))) << text.text << " on " << button;
                }
            }
            EXPECT_FALSE(player->game().playerGroupOffline->is_shown());
        }
    }
}

}  // namespace
}  // namespace kestrane::menus
