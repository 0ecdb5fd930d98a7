// The vehicle's running sounds: the engine, whose pitch follows throttle and speed, and the rolling of its wheels.
#pragma once

#include <span>

#include "platform/audio/audio.h"

namespace kestrane::ride {

class Ride;
struct VehiclePar;

class EngineSound {
public:
    /// Starts the loops; they stop with this.
    explicit EngineSound(Ride& ride);
    EngineSound(const EngineSound&) = delete;
    EngineSound& operator=(const EngineSound&) = delete;
    ~EngineSound();

    void update();

private:
    void start_loops();
    void follow_speed();
    void follow_controls();
    void accelerate();
    void reverse();
    void open_throttle(bool with_rev);
    void close_throttle();
    void wind_down();
    void set_volumes() const;
    double wheel_pitch() const;

    Ride& ride_;
    Audio& audio_;
    const VehiclePar& par_;
    /// Empty for a vehicle or skin without a fuel engine.
    std::span<const Sound> revs_;
    Sound second_loop_;
    double enginePitch_ = 1;
    bool play_gas_ = false;
};

}  // namespace kestrane::ride
