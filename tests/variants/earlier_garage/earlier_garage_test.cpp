/*
 * Opens the earlier garage on a prepared standing and checks what its cards show, what they sell
 * and what is written to disk. A plain function lists the same heads under the same rules, to find
 * a card for sale or a locked one and its place in the row; the fixture then walks there by keys.
 * Later tests compare this garage, the scene "customizeD", with the live one, "customize", in how
 * the row is built and how long the glitch bars are.
 */
#include <gmock/gmock.h>

#include "collection/catalogue/owned_cards.h"
#include "garage/listing.h"
#include "garage/lock_notes.h"
#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "tests/support/player/player.h"

namespace kestrane::variants {
namespace {

using collection::Category;

// These must agree with the rules of the garage on screen: were they to hide or add cards, the
// places that first_head counts would point at other cards.
const garage::ListingRules kRules{.hides_medal_locks = false, .collects_what_is_met = false};
/// Six golds in the first world.
constexpr int kMedalPoints = 18;

/// The first head that the standing opens and that costs coins, or else the first locked one, with its place.
std::pair<int, garage::Entry> first_head(bool buyable) {
    const std::vector<garage::Entry> entries =
        garage::list_entries(Category::head, 1, collection::OwnedCards{}, {.medal_points = kMedalPoints}, kRules);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (buyable ? entries[i].price > 0 && !entries[i].lock : entries[i].lock.has_value()) {
            // Places count from 1, as the selected card does on screen.
            return {static_cast<int>(i) + 1, entries[i]};
        }
    }
    // Place 0 means that no card was found; tests check for it before they use the entry.
    return {0, {}};
}

class EarlierGarage : public testing::Test {
protected:
    // The scene is left unopened, so that a test can still set the money, the tab or the vehicle
    // that it will start from.
    EarlierGarage() {
        // Six golds at 3 points make the 18 of kMedalPoints. The two must change together, or the
        // listed heads and the shown ones differ in their locks.
        write_file(player.folders().documents / "complete1", "6\n6\n0\n0\n");
        player.start();
        GameState& gWS = player->gWS();
        gWS.gamepad = true;
        gWS.customize = GarageMode::rider;
        gWS.sel_vk = GarageTab::head;
        gWS.perexod = Perexod::editor_obj;
    }

    // The walk starts from the first card, so place 4 takes three steps before the space key
    // chooses it. The row must already be built that far.
    void walk_to(int position) {
        for (int i = 1; i < position; ++i) player->key("right");
        player->key("space");
        player->wait(500);
    }

    test::Player player;
};

TEST_F(EarlierGarage, ShowsEveryLockAndSellsForCoinsWhatTheStandingHasOpened) {
    const auto [buyable, head] = first_head(true);
    ASSERT_GT(buyable, 0);
    player->gWS().money = 100000;
    player->scene("customizeD");
    player->wait(500);
    walk_to(buyable);
    player.tap_text(player->game().language.get_text("store_editor_b3"));
    player->wait(300);
    EXPECT_LT(player->gWS().money, 100000);
    EXPECT_THAT(read_file(collection::OwnedCards::path(player.folders())).value_or(""),
                testing::HasSubstr(std::string(head.name)));

    player->key("escape");
    player->wait(500);
    EXPECT_EQ(player->where(), "selectobjectEdit") << "the object lobby leads back to itself";
}

TEST_F(EarlierGarage, ALockedCardOnlySaysWhatOpensIt) {
    const auto [locked, head] = first_head(false);
    ASSERT_GT(locked, 0);
    player->scene("customizeD");
    player->wait(500);
    // Read after the garage has opened, so that a file written by the opening itself is not taken
    // for a purchase. A missing file counts as an empty one.
    const std::string before = read_file(collection::OwnedCards::path(player.folders())).value_or("");
    walk_to(locked);
    // Comparing the start of the notice is enough to tell that it is up, whatever becomes of its
    // later words on screen.
    EXPECT_TRUE(player.sees(garage::lock_notice(player->game().language, *head.lock).substr(0, 12)));
    EXPECT_EQ(read_file(collection::OwnedCards::path(player.folders())).value_or(""), before);
    EXPECT_FALSE(file_exists(player.folders().documents / "customize_temp")) << "nothing is tried on";
}

TEST_F(EarlierGarage, WithTooFewCoinsNothingIsBought) {
    const int buyable = first_head(true).first;
    player->gWS().money = 0;
    player->scene("customizeD");
    player->wait(500);
    const std::string before = read_file(collection::OwnedCards::path(player.folders())).value_or("");
    walk_to(buyable);
    player.tap_text(player->game().language.get_text("store_editor_b3"));
    player->wait(300);
    EXPECT_EQ(read_file(collection::OwnedCards::path(player.folders())).value_or(""), before);
    EXPECT_EQ(player->gWS().money, 0);
}

// The second card is there after 500 ms and the third is not, so two presses move the selection by
// one. After twelve seconds more, 40 presses stop at the last card, 30.
TEST_F(EarlierGarage, TheSkinRowComesInOneCardAtATimeAndKeysReachOnlyWhatIsBuilt) {
    GameState& gWS = player->gWS();
    gWS.sel_vk = GarageTab::skin;
    player->scene("customizeD");
    player->key("right");
    EXPECT_EQ(gWS.sel_customize_card, 1) << "only the custom card is there at first";
    player->wait(500);
    player->key("right");
    player->key("right");
    EXPECT_EQ(gWS.sel_customize_card, 2) << "the third card is not built yet";

    player->wait(12000);
    for (int i = 0; i < 40; ++i) player->key("right");
    EXPECT_EQ(gWS.sel_customize_card, 30) << "the whole row is built";

    player->scene("customize");
    player->key("right");
    EXPECT_EQ(gWS.sel_customize_card, 2) << "the live garage builds its row at once";
}

TEST_F(EarlierGarage, AFrameOrWheelsThatTheVehicleHasNoneOfReadAsTheFirstChoice) {
    // By hand: the monster has no plain frame 3, nor plain wheels 1; the bicycle has no frame 99.
    write_file(player.folders().documents / "veh9", "9\n3\n1\n0\n");
    // The second line is the frame and the third the wheels. Here the frame alone is wrong, so the
    // repair must leave the 2 of the wheels as it is.
    write_file(player.folders().documents / "veh1", "1\n99\n2\n0\n");
    GameState& gWS = player->gWS();
    gWS.veh = 9;
    gWS.customize = GarageMode::vehicle;
    gWS.sel_vk = GarageTab::frame;
    player->scene("customizeD");
    player->wait(500);
    EXPECT_TRUE(player.sees_picture("v9_s1.png"));
    EXPECT_TRUE(player.sees_picture("wheel9_s1.png"));
    // Showing the vehicle also writes the replaced choices back to its file.
    EXPECT_EQ(read_file(player.folders().documents / "veh9"), "9\ns1\ns1\n0\n");

    player->key("down");  // on to the bicycle
    player->wait(500);
    EXPECT_EQ(gWS.veh, 1);
    EXPECT_TRUE(player.sees_picture("v1_s1.png"));
    EXPECT_TRUE(player.sees_picture("wheel1_2.png")) << "the wheels are the bicycle's";
    EXPECT_EQ(read_file(player.folders().documents / "veh1"), "1\ns1\n2\n0\n");
}

/// The sizes of every rectangle on the stage, in points.
std::vector<Vec2> rectangle_sizes(const Node& node) {
    std::vector<Vec2> sizes;
    if (const Shape shape = node.as<ShapeNode>()) sizes.push_back(shape->size);
    if (const Group group = node.as<GroupNode>()) {
        for (const Node& child : group->children()) {
            const std::vector<Vec2> inner = rectangle_sizes(child);
            sizes.insert(sizes.end(), inner.begin(), inner.end());
        }
    }
    return sizes;
}

// Both garages are measured in the same way, so the longer bars of the live one show that the
// shorter ones belong to the earlier garage and not to the glitch as such.
TEST_F(EarlierGarage, ItsGlitchBarsAreOnlyALittleLongerThanTheScreen) {
    struct Case {
        std::string_view scene;
        Vec2 across, upright;
    };
    for (const Case& garage : {Case{"customizeD", {1300, 10}, {10, 800}}, Case{"customize", {4000, 10}, {10, 4000}}}) {
        player->scene(garage.scene);
        player->wait(500);
        const std::vector<Vec2> sizes = rectangle_sizes(player->platform().stage.root());
        EXPECT_THAT(sizes, testing::Contains(garage.across)) << garage.scene;
        EXPECT_THAT(sizes, testing::Contains(garage.upright)) << garage.scene;
    }
}

}  // namespace
}  // namespace kestrane::variants
