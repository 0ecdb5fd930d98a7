/*
 * Drains SDL's event queue on each pump and queues what it finds as the platform's keys, typed
 * text, mouse states and touches. Gamepad buttons, sticks and triggers become key events too:
 * held_ remembers the key that each control holds, and hold compares the old key with the new one
 * to decide whether a release or a press is due. The stage is resized after the queue is empty, so
 * positions are worked out from the view as it stood before that.
 */
#include "platform/window/event_pump.h"

#include "platform/window/key_names.h"

namespace kestrane {
namespace {

// A stick lets go nearer its centre than it takes hold, so that it does not chatter on the threshold.
constexpr int kAxisTakesHold = 18000;
constexpr int kAxisLetsGo = 12000;

}  // namespace

EventPump::EventPump(Platform& platform, SDL_Window* window) : platform_(platform), window_(window) {
    // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

EventPump::~EventPump() {
    if (gamepads_open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::open_gamepads() {
    if (gamepads_open_) return;
    gamepads_open_ = true;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void EventPump::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    platform_.stage.resize(size);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return platform_.system.quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) platform_.resumed.emit();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The scancode stands for a key's place on the keyboard, so names do not change with
            // the layout. The characters themselves come separately, as SDL_TEXTINPUT.
            if (std::string name = key_name(event.key.keysym.scancode); !name.empty()) {
                const KeyPhase phase = event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up;
                platform_.input.queue(KeyEvent{std::move(name), phase, event.key.repeat != 0});
            }
            return;
        case SDL_TEXTINPUT: return platform_.input.queue(Input::TypedText{event.text.text});
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return handle_mouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handle_finger(event.tfinger);
        default: return handle_gamepad(event);
    }
}

void EventPump::handle_mouse(const SDL_Event& event) {
    int width = 1, height = 1;
    // Mouse positions are in window units, not in the pixels that size the stage, so they are
    // divided by the window's size: x 400 in a window 800 wide is the share 0.5.
    SDL_GetWindowSize(window_, &width, &height);
    const auto move_to = [&](double x, double y) { mouse_.position = to_screen({x / width, y / height}); };

    // mouse_ carries its position and buttons from one event to the next, but a turn of the wheel
    // counts once. Left in place, it would be sent again with the next motion.
    mouse_.wheel = 0;
    if (event.type == SDL_MOUSEWHEEL) {
        mouse_.wheel = -event.wheel.y;
    } else if (event.type == SDL_MOUSEMOTION) {
        move_to(event.motion.x, event.motion.y);
    } else {
        move_to(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) mouse_.left = event.button.state == SDL_PRESSED;
        if (event.button.button == SDL_BUTTON_RIGHT) mouse_.right = event.button.state == SDL_PRESSED;
    }
    platform_.input.queue(mouse_);
}

void EventPump::handle_finger(const SDL_TouchFingerEvent& event) {
    // A trackpad reports fingers as well, though it moves the pointer; only a touch screen's count
    // as touches.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                             : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                          : TouchPhase::moved;
    // The low 24 bits of SDL's 64-bit id fit an int, and adding one gives ids from 1 to 16777216.
    const int id = static_cast<int>(event.fingerId & 0xffffff) + 1;  // 0 is the mouse.
    platform_.input.queue(Input::RawTouch{id, phase, to_screen({event.x, event.y})});
}

void EventPump::handle_gamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Keys still held by the gamepad must go up now, as no release will come from it any
            // more. The loop changes only the values of entries that exist, so it may run over the
            // map.
            for (const auto& [control, key] : held_) {
                if (control.first == event.cdevice.which) hold(control.first, control.second, {});
            }
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_CONTROLLERBUTTONDOWN:
            return hold(event.cbutton.which, event.cbutton.button,
                        key_name(SDL_GameControllerButton(event.cbutton.button)));
        case SDL_CONTROLLERBUTTONUP: return hold(event.cbutton.which, event.cbutton.button, {});
        case SDL_CONTROLLERAXISMOTION: return handle_axis(event.caxis);
        default: return;
    }
}

void EventPump::handle_axis(const SDL_ControllerAxisEvent& event) {
    // Axes are numbered after the buttons, so that both can share held_ without clashing.
    const int control = SDL_CONTROLLER_BUTTON_MAX + event.axis;
    const int push = std::abs(event.value);
    // A push of 20000 takes hold, falling back to 15000 changes nothing, and 11000 lets go.
    if (push > kAxisTakesHold)
        hold(event.which, control, key_name(SDL_GameControllerAxis(event.axis), event.value > 0));
    if (push < kAxisLetsGo) hold(event.which, control, {});
}

void EventPump::hold(SDL_JoystickID gamepad, int control, std::string_view key) {
    // held_ keeps views, not copies, so a key passed in must outlive its entry; those from
    // key_name are string literals. An empty key means that the control holds nothing.
    const std::string_view before = std::exchange(held_[{gamepad, control}], key);
    if (before == key) return;
    // A trigger and the stick can hold the same key: it goes down with the first and up with the last.
    const auto holders = [this](std::string_view name) {
        return std::count_if(held_.begin(), held_.end(), [name](const auto& entry) { return entry.second == name; });
    };
    // held_ is already up to date here, so 0 holders means that the last has let go and 1 that the
    // first has just taken hold. With "up" held by the D-pad, the right trigger makes 2 and no
    // second press is sent.
    if (!before.empty() && holders(before) == 0) platform_.input.queue(KeyEvent{std::string(before), KeyPhase::up});
    if (!key.empty() && holders(key) == 1) platform_.input.queue(KeyEvent{std::string(key), KeyPhase::down});
}

Vec2 EventPump::to_screen(Vec2 share) const {
    const Box& view = platform_.stage.view();
    return {view.left + share.x * view.width(), view.top + share.y * view.height()};
}

}  // namespace kestrane
