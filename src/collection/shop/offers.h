// The chests that the shop sells.
#pragma once

#include <string_view>

#include "collection/catalogue/draw.h"

namespace kestrane::collection {

// Holds only plain values and views of literals, so handlers can keep copies of it.
struct ChestOffer {
    ChestKind kind;
    /// In coins.
    int price;
    std::string_view picture;
    /// Text keys.
    std::string_view title, contents;
};

// The one price is both shown on the tags and charged, and `kind` is what the bought chest is
// opened with.
inline constexpr ChestOffer kRareOffer{ChestKind::rare, 200, "store/card2.png", "rare chest", "regular card"};
inline constexpr ChestOffer kEpicOffer{ChestKind::epic, 500, "store/card3.png", "epic chest", "regular or gold cards"};
inline constexpr ChestOffer kLegendaryOffer{ChestKind::legendary, 2000, "store/card4.png", "legendary chest",
                                            "gold card"};

}  // namespace kestrane::collection
