// Turns the movement of one or more fingers into pan and zoom.
#pragma once

#include <span>
#include <vector>

#include "editor/document/camera.h"

namespace kestrane::editor {

struct Finger {
    int id = 0;
    Vec2 position;  ///< Screen points.
};

class Pinch {
public:
    /// Moves and scales the camera by what the fingers did since the previous call. A call with another number of
    /// fingers starts a new gesture and moves nothing. A step that would leave the zoom's range is refused whole.
    void apply(Camera& camera, std::span<const Finger> fingers);
    void end() { previous_.clear(); }

private:
    double spread_since_previous(std::span<const Finger> fingers) const;

    std::vector<Finger> previous_;
};

/// The mouse wheel as two imaginary fingers that close in on the pointer, or move away from it, notch by notch.
class WheelZoom {
public:
    void centre_on(Vec2 pointer);
    /// A positive turn zooms out.
    void turn(Camera& camera, double notches);

private:
    Vec2 pointer_;
    double reach_ = kRestingReach;

    static constexpr double kRestingReach = 50;  ///< From the pointer to each finger, in points.
};

}  // namespace kestrane::editor
