// Throttle, brake and lean, the engine's sound, and the boosts and gravity zones that the vehicle passes.
#pragma once

#include <functional>

#include "variants/early_game/run.h"

namespace kestrane::variants::early {

class Drive {
public:
    Drive(Run& run, const std::function<void()>& on_finish);
    ~Drive();

    /// Once a frame.
    void tick();

private:
    void touch(const physics::Body& object);
    void throttle();
    void lean() const;
    void raise_pitch();
    void sound();

    Run& run_;
    /// The channel of the engine's loop; none for a vehicle without an engine.
    std::optional<int> engine_channel_;
    double pitch_ = 1;
    /// Shared by all boosts: a later one turns the pushes that are still to come.
    Vec2 push_;
};

}  // namespace kestrane::variants::early
