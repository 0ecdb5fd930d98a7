// Turns throttle, brake and lean into torques, forces and motor settings. Every amount is for one physics step.
#pragma once

#include "ride/simulation/run.h"

namespace kestrane::ride {

/// One tick of throttle on the wheels and the pedals. The sled, the segway and the hoverboard get nothing.
void drive_wheels(const Rig& rig);
/// One tick of neither throttle nor brake.
void free_wheels(const Rig& rig);

class Controls {
public:
    explicit Controls(Run& run);

    void tick();
    /// The throttle has just gone down: a segway on the ground hops.
    void press_throttle() const;

private:
    void handle_wheel_loss();
    void move_limbs() const;
    void coast() const;
    void accelerate() const;
    void brake() const;
    void lean(int direction) const;
    void push_deck(double force) const;

    Run& run_;
    const VehiclePar& par_;
    const Chassis& chassis_;
    /// How much ground the hoverboard's deck sensor touches.
    int sens_skate_n_ = 0;
    bool wheel_loss_handled_ = false;
    bool detach_handled_ = false;
};

}  // namespace kestrane::ride
