// The player's input: queued as it arrives, and delivered at the start of the next frame.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/signal.h"
#include "platform/input/events.h"
#include "platform/input/touch_router.h"

namespace kestrane {

class Input {
public:
    struct RawTouch {
        int id;
        TouchPhase phase;
        Vec2 position;
    };
    /// Characters as the keyboard layout makes them, in UTF-8.
    struct TypedText {
        std::string text;
    };
    using Event = std::variant<KeyEvent, MouseEvent, RawTouch, TypedText>;

    explicit Input(Group root) : router_(std::move(root), touch, tap) {}

    /// Every listener hears every key, in order of registration.
    Signal<const KeyEvent&> key;
    Signal<const std::string&> typed;
    Signal<const MouseEvent&> mouse;
    /// The touches and taps that no display object consumed.
    Signal<const TouchEvent&> touch;
    Signal<const TapEvent&> tap;

    /// While `owner` lives, keys go to this listener in place of those of `key`; the latest grab holds.
    void grab_keys(Lifetime owner, std::function<void(const KeyEvent&)> listener);
    /// Gives a finger's focus to another object than the event's target; an empty handle releases it.
    void set_focus(int touch_id, const Node& node) { router_.set_focus(touch_id, node); }

    /// Whether the key went down and has not come up, for a screen that starts while it is held: it heard none of
    /// its events. A window that loses the keyboard hears every held key come up.
    bool is_held(std::string_view key) const { return held_keys_.contains(key); }
    /// Each finger that is down, by its id, where it is now; for the same screen.
    std::map<int, Vec2> fingers_down() const { return router_.fingers_down(); }

    void queue(Event event) { queue_.push_back(std::move(event)); }
    /// Delivers the oldest queued event; false when there is none.
    bool deliver_next(double now_ms);

private:
    struct Grab {
        Lifetime owner;
        std::function<void(const KeyEvent&)> listener;
    };

    void deliver(const KeyEvent& event);
    void deliver(const MouseEvent& event, double now_ms);

    TouchRouter router_;
    std::deque<Event> queue_;
    std::vector<Grab> grabs_;
    bool left_button_down_ = false;
    std::set<std::string, std::less<>> held_keys_;
};

}  // namespace kestrane
