/*
 * Takes queued events one at a time, oldest first, and passes each to a signal, the latest live
 * key grab or the touch router. The left mouse button enters the router as a finger. Held keys are
 * recorded before the key's listeners run.
 */
#include "platform/input/input.h"

namespace kestrane {
namespace {

constexpr int kMouseTouchId = 0;

}  // namespace

void Input::grab_keys(Lifetime owner, std::function<void(const KeyEvent&)> listener) {
    grabs_.push_back({std::move(owner), std::move(listener)});
}

bool Input::deliver_next(double now_ms) {
    if (queue_.empty()) return false;
    // Taken out of the queue before delivery, so a listener may queue more events.
    const Event event = std::move(queue_.front());
    queue_.pop_front();
    if (const auto* key_event = std::get_if<KeyEvent>(&event)) deliver(*key_event);
    if (const auto* mouse_event = std::get_if<MouseEvent>(&event)) deliver(*mouse_event, now_ms);
    if (const auto* raw = std::get_if<RawTouch>(&event)) router_.route(raw->id, raw->phase, raw->position, now_ms);
    if (const auto* text = std::get_if<TypedText>(&event)) typed.emit(text->text);
    return true;
}

void Input::deliver(const KeyEvent& event) {
    if (event.pressed()) held_keys_.insert(event.name);
    if (event.released()) held_keys_.erase(event.name);
    std::erase_if(grabs_, [](const Grab& grab) { return !grab.owner.alive(); });
    if (grabs_.empty()) return key.emit(event);
    // Copied, since a listener that calls `grab_keys` can reallocate `grabs_` while it runs.
    const auto listener = grabs_.back().listener;
    console::guarded([&] { listener(event); });
}

void Input::deliver(const MouseEvent& event, double now_ms) {
    mouse.emit(event);
    const bool was_down = std::exchange(left_button_down_, event.left);
    if (!was_down && !event.left) return;
    const TouchPhase phase = !was_down ? TouchPhase::began : event.left ? TouchPhase::moved : TouchPhase::ended;
    router_.route(kMouseTouchId, phase, event.position, now_ms);
}

}  // namespace kestrane
