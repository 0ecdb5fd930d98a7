/*
 * Lists the levels in the saved folder and learns name, author and vehicle from the file names
 * alone, without opening a file. Mending renames files on disk, so it has to come before listing,
 * or the listed names would no longer match.
 */
#include "community/levels/saved_levels.h"

#include <cctype>

#include "platform/files/files.h"
#include "platform/files/number_text.h"
#include "shell/store/documents.h"

namespace kestrane::community {
namespace {

Path folder_of(const Folders& folders) {
    return folders.documents / folder::kSavedLevels;
}

// Cuts the text before the next `=` off `rest`, along with the sign itself. Without a sign it
// takes everything, and further calls give empty fields.
std::string take_field(std::string_view& rest) {
    const std::size_t end = std::min(rest.find('='), rest.size());
    std::string field(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return field;
}

}  // namespace

SavedLevel SavedLevel::named(std::string_view file_name) {
    std::string_view rest = file_name;
    // Braces evaluate from left to right, which makes the first field the name and the second the
    // author. From `hill=ann=_3` the rest is `_3`, hence vehicle 3.
    SavedLevel level{std::string(file_name), take_field(rest), take_field(rest)};
    if (rest.starts_with('_')) level.vehicle = whole_number(parse_number(rest.substr(1, 3)));
    return level;
}

Path SavedLevel::file(const Folders& folders) const {
    return folder_of(folders) / file_name;
}

Path SavedLevel::picture(const Folders& folders) const {
    return folder_of(folders) / (name + ".jpg");
}

std::vector<SavedLevel> list_saved_levels(const Folders& folders) {
    std::vector<SavedLevel> levels;
    for (const std::string& name : list_folder(folder_of(folders))) {
        const bool is_level = name.find(".jpg") == name.npos && name.find(".DS_Store") == name.npos;
        if (is_level) levels.push_back(SavedLevel::named(name));
    }
    return levels;
}

void mend_saved_level_names(const Folders& folders) {
    const Path folder = folder_of(folders);
    for (const std::string& name : list_folder(folder)) {
        if (name.find(' ') == name.npos) continue;
        std::string mended = name;
        // Once a name holds a plain blank, its other whitespace is replaced too. The cast to
        // unsigned char matters, as `std::isspace` is undefined for negative values.
        std::replace_if(
            mended.begin(), mended.end(), [](unsigned char c) { return std::isspace(c); }, '_');
        if (!file_exists(folder / mended)) rename_file(folder / name, folder / mended);
    }
}

}  // namespace kestrane::community
