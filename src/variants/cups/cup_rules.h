// What the older cup screen works out: each cup's progress, the counts of bonus and challenge levels passed, and
// where a drag of its strip comes to rest.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/files/folders.h"
#include "shell/store/medal_file.h"

namespace kestrane::variants {

enum class CupKind { medals, bonus, challenge };

struct Cup {
    std::string_view name;  ///< also names its picture and its medal file
    CupKind kind;
    /// Per cent for a gold, a silver and a bronze; or for each level passed, in a bonus or challenge cup.
    double gold, silver, bronze;
};

std::span<const Cup> older_cups();

/// Levels passed of the bonus and the challenge cups: the bests in `Game/` whose names say so.
struct ExtraCounts {
    int bonus = 0, challenge = 0;
};
ExtraCounts count_extra_levels(const Folders& folders);

/// In per cent, rounded down as it is shown.
int cup_progress(const Cup& cup, const MedalFile& medals, const ExtraCounts& extra);

/// Where a strip at `x`, dragged by `drag` points and released, slides to. `page` is one cup's width and `last`
/// the x of the last cup's page.
double page_after_drag(double grabbed_at, double x, double drag, double page, double last);

}  // namespace kestrane::variants
