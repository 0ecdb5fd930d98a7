// The file `control.json`: the ride's keys and the window mode.
#pragma once

#include <string>

#include "platform/files/folders.h"

namespace kestrane {

/// Keys go by the platform's names; an empty name is no key.
struct KeyBindings {
    std::string ac = "up";    ///< Accelerate.
    std::string br = "down";  ///< Brake.
    std::string l = "left";   ///< Lean left.
    std::string r = "right";  ///< Lean right.
    std::string rest = "r";   ///< Restart.
    std::string c = "c";      ///< Camera.
    bool full = false;        ///< Full screen.

    /// A file that is a JSON object replaces the defaults whole: what it leaves out is unbound.
    static KeyBindings load(const Folders& folders);
    bool save(const Folders& folders) const;
};

}  // namespace kestrane
