/*
 * Pins down the shipped catalogue and the rules that open its cards. Lookups by name tie the tests
 * to real items, so renaming or renumbering one shows up here. Medal files saved in temporary
 * folders supply the completed cups, and the owned-card tests follow names from recording to the
 * stored list and back.
 */
#include "collection/catalogue/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "collection/catalogue/owned_cards.h"
#include "platform/files/files.h"
#include "shell/state/career_table.h"
#include "shell/store/medal_file.h"
#include "tests/support/temp_folders.h"

namespace kestrane::collection {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Catalogue, NamesAndMedalValuesAreUniqueAndEveryCupExists) {
    std::set<std::string_view> names;
    std::set<int> medal_values;
    for (const Item& item : catalogue()) {
        // Defaults are skipped before the names are collected, so nothing here demands that their
        // names be unique.
        if (item.is_default()) continue;
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(names.insert(item.name).second);
        // The insert runs only for cards that medals open, which is why the set's size below is
        // the number of such cards.
        EXPECT_TRUE(!item.unlock.by_medals() || medal_values.insert(item.unlock.amount).second);
        EXPECT_TRUE(item.unlock.kind != Unlock::Kind::cup || career_world_named(item.unlock.cup));
    }
    EXPECT_EQ(names.size(), 202);
    EXPECT_EQ(medal_values.size(), 120);
}

TEST(Catalogue, NumbersItemsAsTheLookFilesDo) {
    EXPECT_EQ(item_named("Stickman")->piece, (Piece{Category::skin, kStickmanSkin}));
    EXPECT_EQ(item_named("Astronaut")->piece, (Piece{Category::skin, kRiderSkinCount}));
    EXPECT_EQ(item_named("Future")->piece, (Piece{Category::head, 2}));
    EXPECT_EQ(item_named("3020")->piece, (Piece{Category::skin_bike, 19}));
    // A wheel query that matches nothing gives an empty list, and an unknown name gives nullptr,
    // so callers must check before using the piece.
    EXPECT_EQ(items_of(Category::wheel, 6).back().name, "One");
    EXPECT_THAT(items_of(Category::wheel, 4), IsEmpty());
    EXPECT_EQ(item_named("Nobody"), nullptr);
}

// A card is new only in the step that reaches its value: Crane turns up in one step of a single
// point and not in the next. A gain of zero passes nothing, even at the same total.
TEST(Catalogue, NewCardsAreThoseThatTheGainedPointsPassed) {
    EXPECT_THAT(new_cards(12, 3), ElementsAre(item_named("Future"), item_named("Bloody trail")));
    EXPECT_THAT(new_cards(20, 1), ElementsAre(item_named("Crane")));
    EXPECT_THAT(new_cards(21, 1), IsEmpty());
    EXPECT_THAT(new_cards(20, 0), IsEmpty());
    EXPECT_THAT(new_cards(2, 3), IsEmpty()) << "neither the defaults nor the level unlocks";
}

TEST(Unlock, NeedsThePointsTheLevelOrGoldOnTheWholeCup) {
    const test::TempFolders folders;
    // Gold on all six levels completes the Tutorial; the single silver in the other file keeps
    // that cup incomplete.
    MedalFile{6, 6, 0, 0}.save(folders, career_world_named("Tutorial")->number);
    MedalFile{6, 5, 1, 0}.save(folders, career_world_named("No Brakes")->number);
    const Standing standing{30, 9, complete_cups(folders)};

    // Met and unmet cases alternate, so an answer that is the same for every card cannot pass.
    const std::pair<std::string_view, bool> cases[] = {{"Duva", true},    {"Punk", false},   {"Old Pank", true},
                                                       {"Quillo", false}, {"Student", true}, {"Earflaps", false}};
    for (const auto& [name, met] : cases) EXPECT_EQ(standing.meets(item_named(name)->unlock), met) << name;
}

TEST(OwnedCards, KeepsEachNameOnceAndUnchanged) {
    const test::TempFolders folders;
    EXPECT_EQ(all_card(folders), "0/212");

    // The second call repeats a name already stored and gives another twice. Neither is added
    // again, and the order of first recording stays.
    OwnedCards::record(folders, {"I'm a Hero", "日本"});
    OwnedCards::record(folders, {"日本", "8", "8"});
    EXPECT_EQ(read_file(OwnedCards::path(folders)), R"(["I'm a Hero","日本","8"])");
    EXPECT_EQ(all_card(folders), "3/212");
}

TEST(OwnedCards, DamagedFileReadsAsEmptyAndIsSetAsideBeforeTheFirstWrite) {
    const test::TempFolders folders;
    int number = 0;
    // Cut-off text, a number among the names, and an object in place of the list. One bad entry
    // discards the whole list, so Duva is not rescued from the second text.
    for (const std::string_view damaged : {R"(["Duva","Pu)", R"(["Duva",8])", R"({"a":"Duva"})"}) {
        write_file(OwnedCards::path(folders), damaged);
        EXPECT_THAT(OwnedCards::load(folders).names, IsEmpty());

        OwnedCards::record(folders, {"Punk"});
        EXPECT_THAT(OwnedCards::load(folders).names, ElementsAre("Punk"));
        // The number rises with each damaged file, so a later one does not replace a copy set
        // aside earlier.
        EXPECT_EQ(read_file(folders.documents / ("c.json.damaged" + std::to_string(++number))), damaged);
    }
}

}  // namespace
}  // namespace kestrane::collection
