// The player's best results: `Game_new/<title>` for a career level, `records/<name or key>` for any other.
#pragma once

#include <string_view>

#include "shell/store/documents.h"

namespace kestrane {

/// `clock` is a time as the ride's clock shows it, "12.300"; `plain` is the shortest spelling, for a score.
enum class BestFormat { plain, clock };

/// A level whose name is not safe in a path has no best: it reads as none, and is never written.
struct CareerBest {
    double best = 0;  ///< Seconds or trick points; 0 for never finished.

    static CareerBest load(const Folders& folders, std::string_view title, std::string_view in = folder::kCareerBests);
    bool save(const Folders& folders, std::string_view title, BestFormat format,
              std::string_view in = folder::kCareerBests) const;
    static bool create_if_missing(const Folders& folders, std::string_view title);
};

/// Likewise.
struct LevelRecord {
    double best = 0;
    bool liked = false;

    static LevelRecord load(const Folders& folders, std::string_view level);
    bool save(const Folders& folders, std::string_view level, BestFormat format) const;
    /// No best and no like, for a published level.
    static bool create_if_missing(const Folders& folders, std::string_view level);
    /// The lone "0" of an own level that has just been changed.
    static bool reset(const Folders& folders, std::string_view level);
    static bool exists(const Folders& folders, std::string_view level);
    static bool remove(const Folders& folders, std::string_view level);
};

/// Whether a result replaces the stored best. The first one always does; an equal one never.
bool beats_best(double result, double best, bool higher_is_better);

}  // namespace kestrane
