// The file `control`: where the ride's four touch pads are and how large.
#pragma once

#include "platform/core/geometry.h"
#include "platform/files/folders.h"

namespace kestrane {

struct TouchPad {
    Vec2 centre;
    double scale = 1;

    friend bool operator==(const TouchPad&, const TouchPad&) = default;
};

struct TouchLayout {
    TouchPad a, b, l, r;  ///< Accelerate, brake, lean left, lean right.
    int gamepad = 0;      ///< 0 for the pads, 1 for keyboard or gamepad; 12 chooses another gamepad mapping.

    /// The first start's layout. `origin` is the visible screen's top-left corner.
    static TouchLayout initial(bool tablet, Vec2 origin);
    /// The layout editor's reset, which sits a little lower.
    static TouchLayout after_reset(bool tablet, Vec2 origin);

    static Path path(const Folders& folders);
    /// A missing or damaged file gives `fallback`.
    static TouchLayout load(const Folders& folders, const TouchLayout& fallback);
    bool save(const Folders& folders) const;

    friend bool operator==(const TouchLayout&, const TouchLayout&) = default;
};

/// The marker file `C2.dat`. Until it exists, a stored layout is an older build's and is replaced.
struct TouchLayoutMarker {
    static bool exists(const Folders& folders);
    static bool create(const Folders& folders);
};

}  // namespace kestrane
