/*
 * Resolves the current list position to its title without adding missing entries.
 */
#include "shell/state/game_state.h"

namespace kestrane {

std::string HandOver::level_title() const {
    const auto entry = NameLev.find(NomerLevel);
    return entry == NameLev.end() ? std::string() : entry->second;
}

}  // namespace kestrane
