/*
 * Reads and extends the player's list of collected names, which is kept as a JSON array. Loading
 * treats an unreadable list as empty, while recording tells it apart from a valid one, so that a
 * damaged file is moved away before a new one is written. Nothing is cached: each call reads the
 * file again.
 */
#include "collection/catalogue/owned_cards.h"

#include <fmt/format.h>

#include <algorithm>

#include "collection/catalogue/catalogue.h"
#include "platform/files/files.h"
#include "platform/files/json.h"

namespace kestrane::collection {
namespace {

std::optional<OwnedCards> read_cards(const Path& file) {
    const Json json = Json::parse(read_file(file, kLargestStateFile).value_or(""));
    if (!json.is_array()) return std::nullopt;
    OwnedCards cards;
    for (const Json& entry : json.items()) {
        const std::optional<std::string> name = entry.text();
        // One entry that is no text rejects the whole file, so a partly read list is never written
        // back over it.
        if (!name) return std::nullopt;
        cards.names.push_back(*name);
    }
    return cards;
}

bool set_aside(const Path& file) {
    // Takes the first free number, so files set aside earlier are kept.
    for (int number = 1;; ++number) {
        const Path aside = fmt::format("{}.damaged{}", file.string(), number);
        if (!file_exists(aside)) return rename_file(file, aside);
    }
}

}  // namespace

bool OwnedCards::contains(std::string_view name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Path OwnedCards::path(const Folders& folders) {
    return folders.documents / "c.json";
}

OwnedCards OwnedCards::load(const Folders& folders) {
    return read_cards(path(folders)).value_or(OwnedCards());
}

bool OwnedCards::record(const Folders& folders, const std::vector<std::string_view>& names) {
    const Path file = path(folders);
    const std::optional<OwnedCards> stored = read_cards(file);
    OwnedCards cards = stored.value_or(OwnedCards());
    const std::size_t count_before = cards.names.size();
    for (const std::string_view name : names) {
        // The list grows as the loop runs, so a name given twice is added once.
        if (!cards.contains(name)) cards.names.emplace_back(name);
    }
    if (cards.names.size() == count_before) return true;

    // If the damaged file cannot be moved, nothing is written, as that would destroy its content.
    if (!stored && file_exists(file) && !set_aside(file)) return false;
    return write_file(file, Json(Json::Array(cards.names.begin(), cards.names.end())).dump());
}

std::string all_card(const Folders& folders) {
    return fmt::format("{}/{}", OwnedCards::load(folders).names.size(), catalogue().size());
}

}  // namespace kestrane::collection
