/*
 * Holds the table of cups and works out the numbers that CupScreen shows, without drawing
 * anything. Medal cups are reckoned from the counts in a medal file, the bonus and challenge cups
 * from the bests found in a folder. page_after_drag() stands apart and works on its arguments and
 * one threshold.
 */
#include "variants/cups/cup_rules.h"

#include <cmath>

#include "platform/files/files.h"
#include "platform/files/number_text.h"

namespace kestrane::variants {
namespace {

// The per cents are those that the cup screen has always used.
constexpr Cup kCups[] = {
    {"Beginning", CupKind::medals, 3.34, 1.67, 0.835},
    {"Black And White", CupKind::medals, 3.71, 1.86, 0.93},
    {"Gravity", CupKind::medals, 3.125, 1.5626, 0.78125},
    {"Earth", CupKind::medals, 16.7, 8.35, 4.17},
    {"Bonus", CupKind::bonus, 2.44, 0, 0},
    {"Challenge", CupKind::challenge, 4.35, 0, 0},
    {"Hardcore", CupKind::medals, 5.89, 2.945, 1.4725},
};

/// A drag shorter than this, in points, leaves the page where it was.
constexpr double kTurnDistance = 50;

bool passed(const Path& best_file) {
    // A file that is missing or holds no number counts as 0, hence as not passed.
    TextReader reader(read_file(best_file, kLargestStateFile).value_or(""));
    return reader.read_number().value_or(0) > 0;
}

}  // namespace

// The order matters, as CupScreen places pages and picks cups by index; its kCupCount must equal
// the table's length.
std::span<const Cup> older_cups() {
    return kCups;
}

ExtraCounts count_extra_levels(const Folders& folders) {
    ExtraCounts counts;
    const Path bests = folders.documents / "Game";
    for (const std::string& name : list_folder(bests)) {
        if (name.find(".jpg") != name.npos || name.find(".DS_Store") != name.npos || !passed(bests / name)) continue;
        counts.bonus += name.find("Bonus ") != name.npos;
        counts.challenge += name.find("Level ") != name.npos;
    }
    return counts;
}

int cup_progress(const Cup& cup, const MedalFile& medals, const ExtraCounts& extra) {
    double per_cent = 0;
    switch (cup.kind) {
        case CupKind::medals:
            per_cent = cup.gold * medals.medal1 + cup.silver * medals.medal2 + cup.bronze * medals.medal3;
            break;
        case CupKind::bonus: per_cent = cup.gold * extra.bonus; break;
        case CupKind::challenge: per_cent = cup.gold * extra.challenge; break;
    }
    // In "Beginning", 10 golds, 5 silvers and 2 bronzes make 33.4 + 8.35 + 1.67 = 43.42, shown as
    // 43.
    return static_cast<int>(std::floor(per_cent));
}

double page_after_drag(double grabbed_at, double x, double drag, double page, double last) {
    // Taken from where the strip was grabbed, so a drag turns one page at most, however long it
    // is. With pages of 400, a strip grabbed at -430 counts as standing at -400, and a drag of
    // -120 sends it to -800.
    const double nearest = page * std::floor(grabbed_at / page + 0.5);
    if (drag < -kTurnDistance && nearest > last) return nearest - page;
    if (drag > kTurnDistance && x < 0) return nearest + page;
    return nearest;
}

}  // namespace kestrane::variants
