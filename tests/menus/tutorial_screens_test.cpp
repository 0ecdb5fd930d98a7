/*
 * Walks through the tutorial steps on the real screens, once each for a desktop, a phone and a
 * tablet. sit_through does the work: it waits for a step, compares its text and spotlight with
 * what is expected, then taps to close it and let the next one come. The calls must therefore
 * follow the order of the lesson. Desktop and touch devices differ in wording, in how a name is
 * typed and in some spotlights.
 */
#include "shell/career_hand_over.h"
#include "shell/state/career_table.h"
#include "shell/store/documents.h"
#include "shell/tutorial/lessons.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_server.h"

namespace kestrane::tutorial {
namespace {

/// A new player, past the first ride, on the real screens.
class TutorialOnScreens : public testing::TestWithParam<const char*> {
protected:
    TutorialOnScreens() {
        player.start();
        player->game().setting = {};
    }

    bool desktop() { return player->gWS().load_pc; }

    /// The hole in the open step's dimming.
    std::optional<Vec2> spotlight() {
        // Relies on the order of the groups: the open step is mes_gr's first child and the dimming
        // is that step's first child. It may be called only while a step is open.
        const Group overlay = player->game().mes_gr->children().at(0).as<GroupNode>();
        const std::optional<Mask>& mask = overlay->children().at(0).as<GroupNode>()->mask;
        return mask ? std::optional(mask->position) : std::nullopt;
    }

    void sit_through(std::string_view step, bool spotlit = false) {
        player->wait(6000);
        // A failed ASSERT leaves only this helper; the test goes on to its next step.
        ASSERT_TRUE(player.sees(lesson_text(step, Language::english, desktop()))) << step;
        // A mask outside the content area counts as no spotlight, the same as no mask.
        EXPECT_EQ(spotlight() && kContentArea.contains(*spotlight()), spotlit) << step;
        player.run("tap 400 240\n wait 600");
    }

    // Declared before the player, whose options take the server's address.
    test::TestServer server;
    test::Player player{{.device = GetParam(), .server = server.address()}};
};

TEST_P(TutorialOnScreens, TheGarageTourEndsOnTheNextVehicle) {
    player->scene("customize");
    sit_through("customize 1");
    player.tap_text("sure");
    for (const char* step : {"customize 2", "customize 3", "customize 4"}) sit_through(step, true);
    // These two have a spotlight only on a touch device.
    for (const char* step : {"customize 5", "customize 6"}) sit_through(step, !desktop());
    sit_through("customize 7");
    // No input above picks a vehicle, so the tour itself has brought veh to 2.
    EXPECT_EQ(player->gWS().customize, GarageMode::vehicle);
    EXPECT_EQ(player->gWS().veh, 2);
}

TEST_P(TutorialOnScreens, TheEditorTourEndsInATestRide) {
    player->scene("selectlevelEdit");
    sit_through("editor", true);
    sit_through("editor 2");
    if (desktop()) {
        player.run("type hill\n key enter");
    } else {
        for (const char* key : {"h", "i", "l", "l", "OK"}) {
            player.tap_text(key);
            player->wait(300);
        }
    }
    sit_through("editor 3");
    player.tap_text("sure");
    sit_through("editor 4", !desktop());
    for (const char* step : {"editor 5", "editor 6", "editor 7", "editor 8", "editor 9"}) sit_through(step, true);
    sit_through("editor 10");
    EXPECT_EQ(player->where(), "game");
}

TEST_P(TutorialOnScreens, TheEditorsNamingHintShowsOnceHoweverTheWindowChangesShape) {
    player->scene("selectlevelEdit");
    sit_through("editor", true);
    // The waiting half of sit_through is written out here, because the hint must stay open while
    // the window changes.
    player->wait(6000);
    const std::string hint(lesson_text("editor 2", Language::english, desktop()));
    ASSERT_TRUE(player.sees(hint));
    player->resize({1024, 768});
    player->wait(300);
    EXPECT_TRUE(player.sees(hint)) << "The editor waits for the hint to close.";
    player.run("tap 400 240\n wait 600");
    // The window already has the first size, so that pass checks the change the hint had held
    // back; the second alters the shape once more.
    for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 480}}) {
        player->resize(window);
        player->wait(600);
        EXPECT_EQ(player->where(), "editor");
        EXPECT_FALSE(player.sees(hint));
        EXPECT_FALSE(player->gWS().tutorial_show);
    }
}

TEST_P(TutorialOnScreens, EachOnlineScreenExplainsItselfOnce) {
    const std::pair<const char*, const char*> screens[] = {{"selectCommunity", "online"},
                                                           {"selectChallenge", "online 1"},
                                                           {"selectlevelInet", "online 2"},
                                                           {"selectOnlineLevel", "online 3"}};
    for (const auto& [scene, step] : screens) {
        player->scene(scene);
        sit_through(step);
        player->scene(scene);
        player->wait(300);
        EXPECT_FALSE(player->gWS().tutorial_show) << scene;
    }
}

TEST_P(TutorialOnScreens, FiveCareerLevelsGiveTheirHintOnce) {
    const std::pair<const char*, const char*> levels[] = {
        {"Triko", "score"}, {"Airbou", "b1"}, {"Rosta", "b2"}, {"Clifato", "b3"}, {"Tree", "b4"}};
    // Only the title counts, so any track will do.
    hand_over_career_level(player->game(), career_worlds().front(), 1);
    player->gWS().pathLevel = player.folders().documents / kNewLevelFile;
    // The title handed over has no hint, which shows that the scene alone does not open one.
    player->scene("game");
    EXPECT_FALSE(player->gWS().tutorial_show);
    for (const auto& [title, step] : levels) {
        // Guards the list: a hint tied to a title that is not in the career could never reach a
        // player.
        ASSERT_NE(career_world_with_level(title), nullptr) << title;
        player->gWS().NameLev[1] = title;
        player->scene("game");
        sit_through(step);
        player->scene("game");
        EXPECT_FALSE(player->gWS().tutorial_show) << title;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialOnScreens, testing::Values("desktop", "phone", "tablet"),
                         [](const auto& device) { return std::string(device.param); });

}  // namespace
}  // namespace kestrane::tutorial
