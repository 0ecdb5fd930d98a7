// A button made of two pictures, one shown while it is held.
#pragma once

#include <functional>
#include <string>

#include "platform/display/group.h"

namespace kestrane {

struct ImageButton {
    std::string picture;
    /// The same as `picture` when empty.
    std::string pressed_picture;
    Vec2 position;
    Vec2 size;
    std::function<void()> on_press;
    /// Only for a release on the button.
    std::function<void()> on_release;
};

/// The button consumes its touches and taps, and lives as long as the image.
Image add_image_button(const Group& parent, ImageButton button);

}  // namespace kestrane
