// The file `customize`: the rider's look as the older garage and the early game know it, one number a line.
#pragma once

#include "platform/core/color.h"
#include "platform/files/folders.h"

namespace kestrane::variants {

struct RiderColors {
    Color front, back;
};

struct OlderLook {
    static constexpr int kColors = 7, kHeads = 13, kSkins = 3;

    int load_color = 1;
    int load_head = 1;
    int load_man = 1;

    /// A value that is missing or out of range reads as 1.
    static OlderLook load(const Folders& folders);
    bool save(const Folders& folders) const;

    /// With inverted colours the black rider is white.
    RiderColors colors(bool inverted = false) const;
};

}  // namespace kestrane::variants
