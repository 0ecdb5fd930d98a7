// The levels of the older lists: the player's saved levels, or their published ones as the server lists them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::variants {

struct OlderRow {
    std::string name, author;
    int vehicle = 0;  ///< 0 for none
    /// The identifier up to its second "=", and the vehicle mark after it.
    std::string key;
};

/// Any identifier: a saved level's file name, or a line of the server's list.
OlderRow row_of(std::string_view identifier);

/// Far more levels than any player has published: a reply of megabytes lists no more.
inline constexpr int kMostOwnLevels = 10'000;

struct OwnLevels {
    int count = 0;  ///< as the first line says
    std::vector<OlderRow> rows;
};
/// The reply to the list of a player's published levels. Each level line starts with a mark that is no part of it.
OwnLevels parse_own_levels(std::string_view reply, bool signed_in);

}  // namespace kestrane::variants
