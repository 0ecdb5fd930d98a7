// What a transition does to a display object.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/time/easing.h"

namespace kestrane {

/// Written with designated initialisers, in this order: `{.time = 300, .y = 40, .alpha = 0}`. Each value that is
/// given moves from where it stands when the delay is over, and ends exactly on its target.
struct Tween {
    /// Milliseconds.
    double time = 500;
    double delay = 0;
    std::optional<double> x, y;
    std::optional<double> alpha;
    /// Both axes.
    std::optional<double> scale;
    std::optional<double> x_scale, y_scale;
    std::optional<double> rotation;
    /// The `size` of a shape or an image.
    std::optional<double> width, height;
    Easing easing = Easing::linear;
    /// Names a family of transitions to pause, resume or cancel together. Not owned: use a literal or a constant.
    std::string_view tag;
    /// Not called when the transition is cancelled or its object removed.
    std::function<void()> on_complete;
};

}  // namespace kestrane
