// The folder `favorites/`: published levels kept on this device, each under its key and with its picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folders.h"

namespace kestrane::community {

struct SavedLevel {
    std::string file_name;
    std::string name, author;
    std::optional<int> vehicle;

    /// A file that is not named by a key is all name.
    static SavedLevel named(std::string_view file_name);

    Path file(const Folders& folders) const;
    Path picture(const Folders& folders) const;
};

std::vector<SavedLevel> list_saved_levels(const Folders& folders);

/// Gives the files with blanks in their names underscores instead, unless that name is taken.
void mend_saved_level_names(const Folders& folders);

}  // namespace kestrane::community
