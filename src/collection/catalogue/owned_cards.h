// The file `c.json`: the names of the items that the player has collected, in the order they came.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folders.h"

namespace kestrane::collection {

struct OwnedCards {
    std::vector<std::string> names;

    bool contains(std::string_view name) const;

    static Path path(const Folders& folders);
    /// A file that is missing, or no array of texts, holds nothing.
    static OwnedCards load(const Folders& folders);
    /// Adds those that the file lacks. A damaged file is first set aside as `c.json.damaged1` (or 2, and so on).
    static bool record(const Folders& folders, const std::vector<std::string_view>& names);
};

/// The state of the collection: "37/212".
std::string all_card(const Folders& folders);

}  // namespace kestrane::collection
