// What throws the rider off, and what comes off rider and vehicle: ground, bombs and hard landings.
#pragma once

#include "variants/early_game/run.h"

namespace kestrane::variants::early {

class Crashes {
public:
    explicit Crashes(Run& run);

    /// Opens every control tick.
    void wheel_loss_step();

private:
    void watch_limb(const physics::Body& limb, const physics::Joint& joint, const physics::Body& spot);
    void on_trunk_contact(const physics::Body& other);
    void on_wheel_impact(Vehicle::Wheel& wheel, const physics::Impact& impact);
    void lose(Vehicle::Wheel& wheel);
    void explode_if_bomb(const physics::Body& other);
    void crash();
    void unseat();
    void offer_restart();
    void behead();
    void bleed(const physics::Body& spot, int drops, double linger_ms);

    Run& run_;
    bool exploding_ = false;
    /// While blood is spurting, nothing more comes off.
    bool bleeding_ = false;
    int neck_rounds_ = 0;
    bool wheel_loss_handled_ = false;
};

}  // namespace kestrane::variants::early
