/*
 * Fills the store from a folder of level files. The whole folder is read and checked before the
 * transaction opens, so a bad file throws before anything is written. The levels then go in
 * together under the studio's player, which is created when it does not exist yet. A counter in
 * the store tells whether this has already been done.
 */
#include "server/starter_levels.h"

#include <algorithm>

#include "server/files.h"
#include "server/validation.h"

namespace kestrane::backend {
namespace {

namespace fs = std::filesystem;

std::vector<NewLevel> read_starter_levels(const fs::path& folder) {
    std::vector<NewLevel> levels;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        const auto key = parse_level_key(file.filename().string());
        if (!key) continue;
        NewLevel level{.name = key->name,
                       .vehicle = key->vehicle,
                       .text = read_file(file),
                       .picture = read_file(folder / (key->name + ".jpg")),
                       .starter = true};
        // The key must name the studio as author, because list_starter_levels puts every level
        // under that player.
        if (!is_name(key->name) || key->author != kStudioNick || !is_level_text(level.text) ||
            !is_level_picture(level.picture)) {
            throw std::runtime_error(file.string() + " is not a good starter level");
        }
        level.trick = is_trick_level(level.text);
        levels.push_back(std::move(level));
    }
    // Lists show the newest first, so listing them backwards makes them read in alphabetical order.
    std::sort(levels.begin(), levels.end(), [](const NewLevel& a, const NewLevel& b) { return a.name > b.name; });
    return levels;
}

}  // namespace

void list_starter_levels(Store& store, const fs::path& folder, UnixTime now) {
    if (store.count(Counter::starter_levels) > 0 || !fs::is_directory(folder)) return;
    std::vector<NewLevel> levels = read_starter_levels(folder);
    store.database.transaction([&] {
        // The turn must come before the second count: two servers starting together could
        // otherwise both read zero and both list the levels.
        store.database.take_turn();
        if (store.count(Counter::starter_levels) > 0) return;  // another server on the database was quicker
        const auto studio = store.players.find(kStudioNick);
        const Id author = studio ? studio->id : store.players.add(kStudioNick, "");
        for (NewLevel& level : levels) {
            // A name that is taken is passed over and not counted.
            if (store.levels.is_taken(level.name)) continue;
            level.author = author;
            store.levels.add(level, now);
            store.increment(Counter::starter_levels);
        }
    });
}

}  // namespace kestrane::backend
