/*
 * Builds cards and riders on a stage without a running game, then looks at what was created. The
 * first test goes through the garage's listings with everything owned and watches the console's
 * fault count for pictures that fail to load. The others measure where a medal lock puts its
 * threshold, using a helper that finds the parts among the card's children.
 */
#include "collection/cards/card.h"
#include "garage/listing.h"
#include "ride/figure/figure.h"
#include "tests/support/player/player.h"

namespace kestrane::collection {
namespace {

TEST(Cards, EveryPieceLoadsItsPictures) {
    const test::TempFolders folders;
    Stage stage(folders.resources);
    OwnedCards everything;
    for (const Item& item : catalogue()) everything.names.emplace_back(item.name);

    std::size_t items = 0;
    const auto check = [&](Category category, int vehicle) {
        // Each piece is drawn twice, on its card and worn by a figure, since the two may need
        // different pictures.
        for (const garage::Entry& entry : garage::list_entries(category, vehicle, everything, {})) {
            const Outfit outfit = Outfit{{}, {vehicle}}.with(entry.piece);
            // The count runs on across pieces, so only a rise during this one is blamed on it.
            const int faults_before = console::fault_count();
            add_card(stage.root(), {}, entry.name, entry.piece, outfit);
            ride::Figure(stage.root(), {ride::vehicle_numbered(vehicle),
                                        outfit.rider.parts_in_effect(),
                                        {},
                                        outfit.vehicle.frame_in_effect(),
                                        outfit.vehicle.wheel_in_effect()});
            EXPECT_EQ(console::fault_count(), faults_before) << entry.name;
            stage.root()->clear();
            const Item* item = item_named(entry.name);
            // Counts an entry only if the catalogue has that name with the same piece. The total
            // at the end then shows whether the listings missed an item.
            items += item && item->piece == entry.piece;
        }
    };
    for (const Category category : {Category::skin, Category::head, Category::body, Category::hands, Category::legs}) {
        // The rider's pieces are tried with one vehicle only; the vehicle's own pieces are listed
        // for each vehicle in turn below.
        check(category, 1);
    }
    for (int vehicle = 1; vehicle <= kVehicleCount; ++vehicle) {
        for (const Category category : {Category::skin_bike, Category::rama, Category::wheel}) check(category, vehicle);
    }
    EXPECT_EQ(items, catalogue().size());
}

/// The span of the medals and the box of the threshold that a medal-points lock draws on a card.
struct MedalLockCaption {
    // The extremes start reversed so that the first medal found replaces both.
    double medals_left = 1e9, medals_right = -1e9, medals_y = 0;
    Box threshold;
};

MedalLockCaption medal_lock_caption(MedalCaption placing) {
    const test::TempFolders folders;
    Stage stage(folders.resources);
    const Card card = add_blank_card(stage.root(), {}, "Cap", kWhite);
    add_lock_mark(card, {.kind = Unlock::Kind::medal_points, .amount = 240}, placing);
    MedalLockCaption caption;
    for (const Node& node : card.group->children()) {
        if (const Text text = node.as<TextNode>(); text && text->text == "240")
            caption.threshold = node->screen_bounds();
        const Image image = node.as<ImageNode>();
        // Medals are recognised by their size alone, so a change of that size in the lock mark
        // must be repeated here.
        if (!image || image->size != Vec2{13, 13}) continue;
        caption.medals_left = std::min(caption.medals_left, node->screen_bounds().left);
        caption.medals_right = std::max(caption.medals_right, node->screen_bounds().right);
        // This is the node's own position, while the threshold is a box on screen. The tests
        // compare the two, which relies on the card being placed at {}.
        caption.medals_y = node->position.y;
    }
    return caption;
}

TEST(Cards, AMedalLockWritesItsThresholdUnderOrBesideTheMedals) {
    const MedalLockCaption under = medal_lock_caption(MedalCaption::under);
    EXPECT_GT(under.threshold.top, under.medals_y) << "a line of its own";
    EXPECT_NEAR(under.threshold.centre().x, 0, 0.01);

    const MedalLockCaption beside = medal_lock_caption(MedalCaption::beside);
    // Checked first, so that the comparisons below concern a caption that takes up room.
    EXPECT_GT(beside.threshold.width(), 0);
    EXPECT_NEAR(beside.threshold.centre().y, beside.medals_y, 0.01) << "one line";
    EXPECT_GT(beside.threshold.left, beside.medals_right);
    // Centred on x = 0, the line ends as far right as it starts left: medals from -30 would need a
    // threshold ending at 30.
    EXPECT_NEAR(beside.medals_left, -beside.threshold.right, 0.01) << "the whole line is centred";
}

}  // namespace
}  // namespace kestrane::collection
