// What a display object's touch and tap listeners receive.
#pragma once

#include <functional>

#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    /// Screen points.
    Vec2 position;
    /// Where this finger came down.
    Vec2 start;
    /// Tells fingers apart; the mouse is 0.
    int id = 0;
    /// The object whose listener is running; empty for a screen-wide listener.
    Node target;
    /// The finger's focus, while the event is being delivered.
    Node* focus = nullptr;

    /// Sends the rest of this finger's touch to the target, wherever the finger goes. What the target does not
    /// consume goes on to its parent groups and the screen-wide listeners.
    void take_focus() const {
        if (focus) *focus = target;
    }
    void release_focus() const {
        if (focus && *focus == target) *focus = {};
    }
    bool is_over() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// A touch that ended where it began.
struct TapEvent {
    Vec2 position;
    /// 2 for the second tap of a double tap, and so on.
    int count = 1;
    Node target;
};

/// A listener returns true to consume the event, so that nothing below gets it.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

}  // namespace kestrane
