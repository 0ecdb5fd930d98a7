// What the game knows of the machine and may ask of it. The window or the driver fills this in and carries it out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files/device.h"

namespace kestrane {

/// Seconds since 1970 by the machine's real clock.
std::int64_t real_unix_time();

/// A system locale such as "ru_UA.UTF-8" as the game names it: "ru-RU" for any Russian one, else "en-US".
std::string interface_locale(std::string_view system_locale);

struct System {
    DeviceProfile device;
    std::string locale = "en-US";  ///< See `interface_locale`.

    /// The wall clock, in seconds since 1970.
    std::function<std::int64_t()> unix_time = real_unix_time;
    /// Shows a web or mail address to the player.
    std::function<void(const std::string& address)> open_link = [](const std::string&) {};

    /// Set by the window, whose frames keep to the clock: work beside them is then taken up at the first frame after
    /// it is done, rather than waited for at a given frame as the driver and the tests do, which run frame by frame.
    bool frames_keep_time = false;
    /// The window follows this after every frame.
    bool full_screen = false;
    /// The main loop ends after the frame that sets this.
    bool quit_requested = false;

    void quit() { quit_requested = true; }
};

}  // namespace kestrane
