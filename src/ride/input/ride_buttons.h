// The touch buttons along the top of a ride: restart, restart at the checkpoint, camera and pause.
#pragma once

#include "platform/display/handle.h"

namespace kestrane::ride {

class Camera;
class Ride;

/// Of every button up there.
inline constexpr double kRideButtonSize = 55;

class RideButtons {
public:
    /// A desktop has keys in their place.
    RideButtons(Ride& ride, Camera& camera);

    /// Makes the checkpoint button bounce when the rider has just come off.
    void update();

private:
    void restbCheckpointOn();
    void taptorestF() const;

    Ride& ride_;
    Image restbCheckpoint_;
    bool CheckpointGet_ = false;
    bool hinted_fall_ = false, hinted_death_ = false;
};

}  // namespace kestrane::ride
