// Makes any display object pressable, by finger, mouse or key.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/handle.h"

namespace kestrane {

/// A handle: the button works for as long as its object is on screen, whether or not anyone keeps this.
class Button {
public:
    using Action = std::function<void()>;
    using Look = std::function<void(bool pressed)>;

    Button() = default;
    /// A touch that begins on `area` belongs to the button, and acts if it also ends there. Without a `look`, the
    /// object turns pink and grows while pressed, and then takes the colour and scale that it has now.
    Button(const Node& area, Action action, Look look = {});

    /// Acts as a release on it does, even while it is hidden. Nothing once its object is gone.
    void press() const;
    Node node() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace kestrane
