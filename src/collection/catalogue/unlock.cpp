/*
 * Checks the player's progress against an item's unlock rule. Points and levels are minimums,
 * while a cup has to be among the completed ones, which are worked out from the medal files.
 */
#include "collection/catalogue/unlock.h"

#include <algorithm>

#include "shell/state/career_table.h"
#include "shell/store/medal_file.h"

namespace kestrane::collection {

bool Standing::meets(const Unlock& unlock) const {
    switch (unlock.kind) {
        case Unlock::Kind::medal_points: return medal_points >= unlock.amount;
        case Unlock::Kind::player_level: return player_level >= unlock.amount;
        case Unlock::Kind::cup: return std::count(complete_cups.begin(), complete_cups.end(), unlock.cup) > 0;
    }
    return false;
}

std::vector<std::string_view> complete_cups(const Folders& folders) {
    std::vector<std::string_view> cups;
    for (const CareerWorld& world : career_worlds()) {
        // The list holds views of the worlds' names, so it must not outlive them.
        if (MedalFile::load(folders, world.number).medal1 >= world.level_count()) cups.push_back(world.name);
    }
    return cups;
}

}  // namespace kestrane::collection
