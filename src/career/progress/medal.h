// Which medal a career level's best stands at, and the counts of a world's medal file that follow from its bests.
#pragma once

#include <string_view>

#include "level_file/level.h"
#include "platform/files/folders.h"
#include "shell/state/career_table.h"
#include "shell/store/medal_file.h"

namespace kestrane::career {

enum class Medal { none, bronze, silver, gold };

/// A best equal to a threshold has that medal; a best of 0 is no best. Thresholds whose gold is above 1500 are
/// trick scores, where more is better; all others are times.
Medal medal_for(double best, const Thresholds& thresholds);

/// By the level's career best and the thresholds of its file; none when either is missing.
Medal medal_of_level(const Folders& folders, std::string_view title);

/// The world's medal file as its bests make it: the progress as stored, and each level counted at its medal.
MedalFile recount_medals(const Folders& folders, const CareerWorld& world);

}  // namespace kestrane::career
