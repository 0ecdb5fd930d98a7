// Turns SDL's events into the platform's.
#pragma once

#include <SDL.h>

#include <map>
#include <string_view>
#include <utility>

#include "platform/runtime/platform.h"

namespace kestrane {

class EventPump {
public:
    EventPump(Platform& platform, SDL_Window* window);
    ~EventPump();

    /// Queues all that has happened since the last call, and keeps the stage at the window's size.
    void pump();

    /// Looking for gamepads loads libraries and waits for any that another thread is loading, so the window does it
    /// after its first frame; the gamepads plugged in already then announce themselves.
    void open_gamepads();

private:
    void handle(const SDL_Event& event);
    void handle_mouse(const SDL_Event& event);
    void handle_finger(const SDL_TouchFingerEvent& event);
    void handle_gamepad(const SDL_Event& event);
    void handle_axis(const SDL_ControllerAxisEvent& event);
    void hold(SDL_JoystickID gamepad, int control, std::string_view key);
    /// From shares of the window's width and height.
    Vec2 to_screen(Vec2 share) const;

    Platform& platform_;
    SDL_Window* window_;
    MouseEvent mouse_;
    /// The key that each gamepad control is holding down.
    std::map<std::pair<SDL_JoystickID, int>, std::string_view> held_;
    bool gamepads_open_ = false;
};

}  // namespace kestrane
