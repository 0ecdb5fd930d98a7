// Follows the rider, the more tightly the faster he goes, and steps through the zoom levels.
#pragma once

#include "platform/core/geometry.h"
#include "platform/display/handle.h"
#include "platform/time/clock.h"

namespace kestrane::ride {

class Ride;

/// The level after this one: 0.4 to 1.2 in tenths, and round again.
double next_zoom(double zoom);

class Camera {
public:
    explicit Camera(Ride& ride);

    void update();
    /// Goes to the next zoom level and stores it. Only while no menu is open.
    void cameraZoomStep();

private:
    void place_layers() const;
    void show_label();

    Ride& ride_;
    double zoomP_;  ///< the chosen level
    double zoom_;   ///< on its way there
    double sdvig_;  ///< screen points by which the rider is kept left of the centre
    Vec2 chaser_;   ///< the point of the level that is kept there
    /// The share of the gap to the rider that a frame closes.
    double cam_zoom_ = 0;
    Text label_;
    Transition zooming_, label_fade_;
};

}  // namespace kestrane::ride
