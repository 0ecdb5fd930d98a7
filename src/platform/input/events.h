// Key and mouse events. Touches and taps are in display/touch.h.
#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace kestrane {

enum class KeyPhase { down, up };

/// Keys are named by their place on a US keyboard, whatever the layout: "a" to "z", "0" to "9", "up", "down",
/// "left", "right", "space", "enter", "escape", "backspace", "delete", "tab", "home", "end", "pageUp", "pageDown",
/// "leftShift", "rightShift", "leftControl", "rightControl", "leftAlt", "rightAlt", "leftCommand", "f1" to "f12",
/// "numPad0" to "numPad9", punctuation by its sign ("-", ","), and "back", "volumeUp", "volumeDown".
/// Gamepads arrive as keys too.
struct KeyEvent {
    std::string name;
    KeyPhase phase = KeyPhase::down;
    /// A further "down" of a key that is being held.
    bool repeat = false;

    /// Went down just now.
    bool pressed() const { return phase == KeyPhase::down && !repeat; }
    bool released() const { return phase == KeyPhase::up; }
};

/// Sent on every move, button change and wheel turn. The left button also acts as a finger.
struct MouseEvent {
    Vec2 position;
    bool left = false, right = false;
    /// Notches turned; positive is toward the player (down), as y is.
    double wheel = 0;
};

}  // namespace kestrane
