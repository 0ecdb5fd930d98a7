// Follows the rider's torso, and scrolls the theme's pictures behind the level.
#pragma once

#include <vector>

#include "variants/early_game/run.h"

namespace kestrane::variants::early {

class Camera {
public:
    explicit Camera(Run& run);

    /// Once a frame.
    void follow();
    /// To the next zoom, which is saved.
    void step_zoom();

private:
    Run& run_;
    double zoom_, zoomP_;
    /// Trails the torso, in zoomed points.
    Vec2 point_{65, 55};
    std::vector<Image> theme_;
    Transition zooming_;
};

}  // namespace kestrane::variants::early
