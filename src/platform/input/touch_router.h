// Delivers each finger's touches, and the taps they make, to the display objects under it.
#pragma once

#include <map>
#include <vector>

#include "platform/core/signal.h"
#include "platform/display/touch.h"

namespace kestrane {

class TouchRouter {
public:
    /// What no object consumes goes to the two signals.
    TouchRouter(Group root, Signal<const TouchEvent&>& touch, Signal<const TapEvent&>& tap);

    void route(int id, TouchPhase phase, Vec2 position, double now_ms);
    /// Does nothing when that finger is not down.
    void set_focus(int id, const Node& node);
    /// Each finger that is down, by its id, where it is now.
    std::map<int, Vec2> fingers_down() const;

private:
    struct Finger {
        Vec2 start, position;
        bool dragged = false;
        Node focus;
        /// The objects that heard of its beginning, and the group among their parents that takes drags.
        std::vector<Node> first_receivers;
        Node drag_taker;
    };

    void begin(int id, Vec2 position);
    void move(int id, Finger& finger, Vec2 position);
    void end(int id, Finger& finger, TouchPhase phase, double now_ms);
    void hand_over_drag(int id, Finger& finger);
    std::vector<Node> deliver(int id, Finger& finger, TouchPhase phase);
    void deliver_tap(const std::vector<Node>& targets, Vec2 position, double now_ms);

    Group root_;
    Signal<const TouchEvent&>& touch_;
    Signal<const TapEvent&>& tap_;
    std::map<int, Finger> fingers_;
    TapEvent last_tap_{.count = 0};
    double last_tap_ms_ = 0;
};

}  // namespace kestrane
