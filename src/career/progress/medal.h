// Which medal a career level's best stands at.
#pragma once

#include "editor/level_file/level.h"
#include "shell/state/career_table.h"
#include "shell/store/medal_file.h"

namespace kestrane::career {

enum class Medal { none, bronze, silver, gold };

/// A best equal to a threshold has that medal; a best of 0 is no best. Thresholds whose gold is above 1500 are
/// trick scores, where more is better; all others are times.
Medal medal_for(double best, const Thresholds& thresholds);

/// The medal that a career level's stored best stands at.
Medal career_medal(const Folders& folders, std::string_view title);

/// A world's stored progress with its medal counts as its levels' bests stand now.
MedalFile count_medals(const Folders& folders, const CareerWorld& world);

}  // namespace kestrane::career
