/*
 * Turns touches on a display object into calls of an action. The constructor hands a shared State
 * to the object's touch handler, so the button works on without its handle; on_touch follows one
 * finger from its start to its end, and press calls the same action directly.
 */
#include "shell/ui/button.h"

#include "shell/ui/look.h"

namespace kestrane {
namespace {

// Colour and scale are read once, when the button is made, and every unpressed look puts those
// values back.
Button::Look pink_and_grown(const Node& node) {
    return [node, color = node->color, scale = node->scale](bool pressed) {
        node->color = pressed ? kPink : color;
        node->scale = pressed ? scale * kPressedScale : scale;
    };
}

}  // namespace

struct Button::State {
    Node area;
    Action action;
    Look look;
    std::optional<int> finger;
    /// On the screen, taken before the pressed look changed it.
    Box box;

    bool on_touch(const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) {
            finger = touch.id;
            box = area->screen_bounds();
            touch.take_focus();
        }
        // An empty finger equals no id, so a touch that began elsewhere is not claimed when it
        // slides onto the area.
        if (finger != touch.id) return false;

        const bool inside = box.contains(touch.position);
        if (touch.is_over()) finger.reset();
        look(inside && !touch.is_over());
        // The action runs last, with the finger cleared and the look restored, because it may take
        // down the button's owner.
        if (inside && touch.phase == TouchPhase::ended) action();
        return true;
    }
};

Button::Button(const Node& area, Action action, Look look)
    : state_(new State{area, std::move(action), look ? std::move(look) : pink_and_grown(area), {}, {}}) {
    area->on_touch([state = state_](const TouchEvent& touch) { return state->on_touch(touch); });
    area->on_tap([](const TapEvent&) { return true; });
}

void Button::press() const {
    // A copy, since the action may destroy whoever holds this handle.
    if (const auto state = state_; state && state->area) state->action();
}

Node Button::node() const {
    return state_ ? state_->area : Node();
}

}  // namespace kestrane
