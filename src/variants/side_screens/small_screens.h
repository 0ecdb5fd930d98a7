// Two tiny older screens: the help slides, which lead to the settings, and the bounce that restarts a ride.
#pragma once

#include <array>

#include "shell/scene.h"

namespace kestrane::variants {

/// Each tap uncovers the next slide; the third leads to the settings.
class HelpSlides : public Scene {
public:
    explicit HelpSlides(Game& game);

private:
    std::array<Image, 3> slides_;
    int taps_ = 0;
};

/// Enters the ride anew from another scene.
class RestartBounce : public Scene {
public:
    explicit RestartBounce(Game& game);
    /// A cover and a timer, which must not start again.
    Reshaping reshaping() const override { return Reshaping::in_place; }
};

}  // namespace kestrane::variants
