// The small files that hold a number or two: `died`, `st` and `R.dat`. What cannot be read counts as 0, and so does
// a count past the bound of those the game shows (`counts.h`).
#pragma once

#include "platform/files/folders.h"

namespace kestrane {

/// `died`: the death count and the coin balance.
struct DiedFile {
    double died = 0;
    double money = 0;

    static Path path(const Folders& folders);
    static DiedFile load(const Folders& folders);
    bool save(const Folders& folders) const;
};

/// `st`: when the free chest was last opened, in seconds by the server's clock.
struct ChestTimeFile {
    double opened_at = 0;

    static Path path(const Folders& folders);
    static ChestTimeFile load(const Folders& folders);
    bool save(const Folders& folders) const;
};

/// `R.dat`: whether the player has accepted the offer to rate the game.
struct RatingFile {
    bool rated = false;

    static Path path(const Folders& folders);
    static RatingFile load(const Folders& folders);
    bool save(const Folders& folders) const;
};

}  // namespace kestrane
