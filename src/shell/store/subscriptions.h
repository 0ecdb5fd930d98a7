// The file `my_favorites` and the pictures in `myfavorites/`: the authors whom the player follows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folders.h"

namespace kestrane {

struct Subscriptions {
    std::vector<std::string> nicks;  ///< The most recent first.

    bool contains(std::string_view nick) const;
    /// Puts the nick first, unless it is there already or not a safe name.
    void add(std::string_view nick);
    void remove(std::string_view nick);

    /// A damaged file reads as empty; entries that are not safe names are left out.
    static Subscriptions load(const Folders& folders);
    bool save(const Folders& folders) const;

    /// Where the picture that stands for an author is kept; nothing when the nick is not a safe name.
    static std::optional<Path> picture(const Folders& folders, std::string_view nick);
};

}  // namespace kestrane
