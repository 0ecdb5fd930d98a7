/*
 * Checks which cards the garage lists for a category, vehicle, set of owned cards and standing,
 * and how far the card row is scrolled when it opens. The listing is tested without a screen, as
 * plain values. Entries with a lock are listed but not collected.
 */
#include "garage/listing.h"

#include <gmock/gmock.h>

#include "garage/card_strip.h"

namespace kestrane::garage {
namespace {

using collection::Category;

/// The first `count` ids, a locked one in brackets.
std::string first_ids(const std::vector<Entry>& entries, std::size_t count) {
    std::string ids;
    // The count is capped at the list's size, because taking more from a span is undefined.
    for (const Entry& entry : std::span(entries).first(std::min(count, entries.size()))) {
        ids += entry.lock ? "[" + entry.piece.id() + "] " : entry.piece.id() + " ";
    }
    return ids;
}

TEST(Listing, ShowsWhatIsOwnedOrReachedAndLocksWhatALevelOrCupOpens) {
    struct Case {
        Category category;
        int vehicle;
        collection::OwnedCards owned;
        collection::Standing standing;
        std::string ids;
        std::size_t size;
    };
    // For example, at 29 points skin 1 is missing, not locked, while level 5 opens 17 and the
    // owned card Quillo opens 18. At 30 points skin 1 appears.
    const Case cases[] = {
        {Category::skin, 1, {}, {}, "-1 0 [17] [18] ", 14},
        {Category::skin, 1, {{"Cyber"}}, {30, 5}, "-1 0 1 16 ", 16},
        {Category::skin, 1, {{"Quillo"}}, {29, 5}, "-1 0 17 18 ", 14},
        {Category::head, 1, {}, {}, "1 [41] [42] [43] ", 37},
        {Category::head, 1, {}, {9, 60, {"Tutorial"}}, "1 41 [42] [43] ", 37},
        {Category::head, 1, {}, {30}, "1 s1 2 3 ", 41},
        {Category::legs, 1, {{"Sheep"}}, {30}, "1 s17 ", 2},
        {Category::skin_bike, 3, {}, {87}, "0 1 2 [4] ", 6},
        {Category::rama, 1, {{"3020", "Sun"}}, {20}, "s1 s6 1 ", 3},
        {Category::wheel, 1, {{"3020"}}, {12}, "s1 s19 1 [11] ", 13},
        {Category::wheel, 4, {{"Tubing"}}, {}, "", 0},
    };
    for (const Case& c : cases) {
        const std::vector<Entry> entries = list_entries(c.category, c.vehicle, c.owned, c.standing);
        // Only four ids are compared, so the size guards the rest of the list.
        EXPECT_EQ(first_ids(entries, 4), c.ids);
        EXPECT_EQ(entries.size(), c.size) << c.ids;
    }
}

TEST(Listing, CollectsOnlyWhatItShowsUnlocked) {
    EXPECT_THAT(collected_names(list_entries(Category::skin, 1, {}, {30, 5})), testing::ElementsAre("Duva", "Sheep"));
    EXPECT_THAT(collected_names(list_entries(Category::body, 1, {}, {})), testing::ElementsAre("Stickman"));
    EXPECT_THAT(collected_names(list_entries(Category::skin_bike, 2, {}, {})), testing::ElementsAre("Kestrane"));
}

TEST(Listing, OpensWithTheWornCardInView) {
    // A card at 330 needs no scrolling. One at 1000 gives 1000 - 450 = 550; one at 1900 would give
    // 1450 but stops at 1163, the row's end.
    EXPECT_EQ(opening_offset(330, 2000), 0);
    EXPECT_EQ(opening_offset(1000, 2000), -550);
    EXPECT_EQ(opening_offset(1900, 2000), -1163);
}

}  // namespace
}  // namespace kestrane::garage
