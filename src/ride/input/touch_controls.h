// The four touch pads, and the gestures on the bare screen: tap to start, swipe to bail out, tap to restart.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/display/touch.h"
#include "shell/store/touch_layout.h"

namespace kestrane::ride {

class Ride;

class TouchControls {
public:
    explicit TouchControls(Ride& ride);

private:
    struct Pad {
        TouchPad place;
        bool leans;  ///< otherwise it works the throttle
        int direction;
        Image image;
    };

    struct Swipe {
        int finger;
        Vec2 start;
    };

    void add_pads();
    void add_prompts();
    void heed_held_fingers();
    bool padTouch(const Pad& pad, const TouchEvent& touch) const;
    void press(const Pad& pad, bool down) const;
    static void paint(const Pad& pad, bool down);
    void tapdevice(const TouchEvent& touch);
    bool is_bare_screen(Vec2 point) const;
    void follow_menu();

    Ride& ride_;
    std::array<Pad, 4> pads_;
    /// Around the pads and the corner buttons, where a near miss must not restart the run.
    std::vector<Box> guarded_;
    Text tapToStart_, tapRestart_;
    std::optional<Swipe> swipe_;
};

}  // namespace kestrane::ride
