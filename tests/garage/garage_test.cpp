/*
 * Drives the garage screen through a simulated player's keys, taps and drags, then compares what
 * was saved with what is shown. Each test calls enter() first, because the helpers reach through
 * the player that it creates. saved() reads the outfit back from the stored files, so a look that
 * is only tried on can be told from one that is kept. The waits in the scripts matter: they let
 * the screen advance before the next gesture or check.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/owned_cards.h"
#include "collection/catalogue/piece.h"
#include "platform/files/files.h"
#include "shell/store/medal_file.h"
#include "tests/support/player/player.h"

namespace kestrane::garage {
namespace {

using collection::Outfit;
using collection::OwnedCards;

// Searches depth first. An image answers for itself, and a hidden one does not count; any other
// node must be a group, since its children are read without a check.
bool shows_picture(const Node& node, const Picture& picture) {
    if (const Image image = node.as<ImageNode>()) return image->picture == picture && image->is_shown();
    const auto& children = node.as<GroupNode>()->children();
    return std::any_of(children.begin(), children.end(),
                       [&](const Node& child) { return shows_picture(child, picture); });
}

class Garage : public testing::Test {
protected:
    /// With 30 medal points, which reach the skin "Duva".
    void enter(test::PlayerOptions options = {}) {
        player.emplace(std::move(options));
        // The order is fixed: the folders come from the player, and the medals must be on disk
        // before the game starts and opens the garage.
        MedalFile{10, 10, 0, 0}.save(folders(), 2);
        player->start().run("scene customize\nwait 300");
    }

    /// Opens the picker and moves its sliders to a strong colour. It stays open.
    void pick_a_color() {
        player->run("key f\ndrag 560 215 620 215\ndrag 560 235 620 235\ndrag 560 255 620 255\nwait 100");
    }

    const Folders& folders() { return player->folders(); }
    GameState& gWS() { return (*player)->gWS(); }
    Outfit saved(int vehicle = 1) { return Outfit::load(folders(), vehicle); }
    // Loads the picture by name through the same stage, so that it can be compared with the
    // pictures that the nodes hold.
    bool shows(std::string_view picture) {
        const Group& root = (*player)->platform().stage.root();
        return shows_picture(root, root->load_picture(picture));
    }

    // Empty until enter(), because each test chooses its own options.
    std::optional<test::Player> player;
};

TEST_F(Garage, ChosenLookIsSavedAndRidden) {
    enter({.device = "phone"});
    player->tap_text("Duva");
    // A whole skin has no part tabs, so "hands" must be gone.
    EXPECT_FALSE(player->sees("hands"));
    EXPECT_TRUE(OwnedCards::load(folders()).contains("Duva"));

    for (const char* text : {"vehicle", "Custom", "wheels", "Bloody trail"}) player->tap_text(text);
    EXPECT_EQ(saved(), (Outfit{{.skin = 1}, {1, "s1", "1", kCustomVehicleSkin}}));

    // The ride needs a level of the player's own, so the document "add" is copied under the name
    // "bare".
    write_file(folders().documents / "userlevels" / "bare", read_file(folders().documents / "add").value());
    player->run("ride own bare\nwait 500");
    EXPECT_EQ((*player)->where(), "game");
    // Both halves of the saved look are checked in the ride: skin 1 gives the torso "s1", and
    // wheel "1" gives wheel1_1.png.
    EXPECT_TRUE(shows("customize/torso_s1.png"));
    EXPECT_TRUE(shows("wheel1_1.png"));
}

TEST_F(Garage, TheOwnColouringIsChosenByItsTranslatedName) {
    enter({.device = "phone", .driver = {.locale = "ru-RU"}});
    player->tap_text("Stickman");
    // Shows that the custom skin was not worn already, so the last check proves the tap on the
    // translated name.
    EXPECT_NE(saved().rider.skin, kCustomRiderSkin);
    player->tap_text("Свой");
    EXPECT_FALSE(player->sees("Custom"));
    EXPECT_EQ(saved().rider.skin, kCustomRiderSkin);
}

TEST_F(Garage, LockedItemIsTriedOnButNeverSavedNotEvenWithAColor) {
    enter();
    player->tap_text("Sheep");
    EXPECT_TRUE(player->sees("5 to open"));
    // Sheep is skin 17. It goes to the try-on copy alone, and saved() stays at the default even
    // after the picker has moved.
    EXPECT_EQ(RiderLook::load(folders(), LookCopy::try_on).skin, 17);
    pick_a_color();
    EXPECT_EQ(saved(), Outfit());

    player->run("key f\nkey space\nkey e\nwait 300");
    player->tap_text("Student");
    EXPECT_TRUE(player->sees("100% Tutorial"));
    player->run("key f\ndrag 560 215 600 215\ndrag 560 235 600 235\nwait 100");
    // A locked head holds back the part but not the colour: head_color leaves black, while the
    // custom parts and the owned cards stay as they were.
    EXPECT_NE(saved().rider.colors.head_color, kBlack);
    EXPECT_EQ(saved().rider.custom, RiderParts());
    EXPECT_FALSE(OwnedCards::load(folders()).contains("Student"));

    // Leaving the tab ends the try-on, so Student's head, 41, is no longer drawn.
    player->run("key e");
    EXPECT_FALSE(shows("customize/head_41.png"));
}

TEST_F(Garage, AnotherTabClosesThePickerAndLeavesTheColorsAlone) {
    enter();
    player->run("key e\nkey e\nkey e");
    pick_a_color();
    const RiderColors colors = saved().rider.colors;
    // Three tabs on from the first, the picker colours the arms, in two differing shades, and
    // leaves the legs black.
    EXPECT_NE(colors.arm_color, kBlack);
    EXPECT_NE(colors.arm_color_b, colors.arm_color);
    EXPECT_EQ(colors.leg_color, kBlack);

    // One tab on and four back return to the first: 3 + 1 - 4 = 0. Passing the other tabs must not
    // write the picker's colour to their parts.
    player->run("key e\nwait 200\nkey q\nkey q\nkey q\nkey q\nwait 200");
    EXPECT_EQ(saved().rider.colors, colors);
}

TEST_F(Garage, AResizeKeepsThePickerOpenOnThePartItColours) {
    enter();
    player->run("key e\nkey e\nkey e");
    pick_a_color();
    // The picker is known by its heading; an empty string means that it is closed.
    const auto heading = [this] {
        for (const VisibleText& text : (*player)->texts()) {
            if (text.text.starts_with("hsv color")) return text.text;
        }
        return std::string();
    };
    const std::string picked = heading();
    // Without this, a picker that never opened would pass the loop below by comparing empty with
    // empty.
    ASSERT_NE(picked, "");
    const RiderColors colors = saved().rider.colors;

    for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 480}}) {
        (*player)->resize(window);
        (*player)->wait(300);
        EXPECT_EQ(heading(), picked);
    }
    EXPECT_EQ(gWS().rgb, colors.arm_color);
    player->run("key f\nwait 100");
    EXPECT_EQ(heading(), "") << "and it still closes.";
    EXPECT_EQ(saved().rider.colors, colors);
}

TEST_F(Garage, KeysStopAtTheEndsAndOnlyExplainALock) {
    enter();
    // The row begins with -1, 0, 1, so from its left end two steps right reach skin 1.
    player->run("key left\nkey right\nkey right\nkey space\nkey e");
    EXPECT_EQ(saved().rider.skin, 1);
    EXPECT_EQ(gWS().sel_vk, GarageTab::skin) << "a whole skin has no part tabs";

    player->run("key right\nkey space\nwait 1000");
    EXPECT_TRUE(player->sees("Reach level 5"));
    // By key, a locked card only tells its condition; a tap, as on Sheep above, writes the try-on
    // copy.
    EXPECT_FALSE(file_exists(RiderLook::path(folders(), LookCopy::try_on)));

    // The sled's wheel tab is empty.
    player->run("key c\nkey space\nkey e\nkey e\nkey e\nkey down\nkey down\nkey down\nkey right\nkey space");
    EXPECT_EQ(gWS().sel_vk, GarageTab::wheel);
    EXPECT_EQ(saved(4).vehicle, VehicleLook{4});
}

TEST_F(Garage, ComesBackInItsModeOnTheFirstTabAndRestartsOnTheLastVehicle) {
    enter();
    // Up from vehicle 1 wraps round to 9, which the restart at the end must find again.
    player->run("set perexod editor\nkey c\nkey space\nkey e\nkey up\nkey escape");
    EXPECT_EQ((*player)->where(), "selectlevelEdit");

    player->run("set perexod my\nscene customize");
    EXPECT_EQ(gWS().sel_vk, GarageTab::skin_bike);
    player->run("key escape");
    EXPECT_EQ((*player)->where(), "menu");

    player->start();
    EXPECT_EQ(gWS().veh, 9);
}

TEST_F(Garage, DamagedVehicleFilesGiveTheDefaultLook) {
    enter();
    remove_file(VehicleLook::path(folders(), 2));
    // Vehicle 2 has no file and vehicle 3 has one with unusable values; both must fall back to the
    // default look.
    write_file(VehicleLook::path(folders(), 3), "7\n../x\ns1\n99\n");
    player->run("key c\nkey down");
    EXPECT_TRUE(shows("v2_s1.png"));
    player->run("key down");
    EXPECT_EQ(saved(3).vehicle, VehicleLook{3});
}

TEST_F(Garage, DraggingScrollsAndChoosesNothing) {
    enter({.device = "phone"});
    player->run("drag 280 345 100 345\nwait 1500");
    EXPECT_EQ(saved(), Outfit());
    // Duva may have left the screen; if it is still there, it must have moved left with the drag.
    for (const VisibleText& text : (*player)->texts()) EXPECT_TRUE(text.text != "Duva" || text.centre.x <= 100);
}

}  // namespace
}  // namespace kestrane::garage
