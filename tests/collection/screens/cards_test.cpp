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
        for (const garage::Entry& entry : garage::list_entries(category, vehicle, everything, {})) {
            const Outfit outfit = Outfit{{}, {vehicle}}.with(entry.piece);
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
            items += item && item->piece == entry.piece;
        }
    };
    for (const Category category : {Category::skin, Category::head, Category::body, Category::hands, Category::legs}) {
        check(category, 1);
    }
    for (int vehicle = 1; vehicle <= kVehicleCount; ++vehicle) {
        for (const Category category : {Category::skin_bike, Category::rama, Category::wheel}) check(category, vehicle);
    }
    EXPECT_EQ(items, catalogue().size());
}

}  // namespace
}  // namespace kestrane::collection
