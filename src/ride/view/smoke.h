// Exhaust smoke: faint squares that drift apart and fade.
#pragma once

#include <deque>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane {
class Random;
}

namespace kestrane::ride {

class Ride;
struct VehiclePar;

struct Puff {
    double thickness;  ///< the square's side
    Color color;
};

inline constexpr Puff kIdlePuff{15, Color::grey(0.9)};
inline constexpr Puff kThrottlePuff{20, Color::grey(0.87)};

bool blows_smoke(const VehiclePar& par);

/// The puffs of one layer.
class Smoke {
public:
    Smoke(const Group& layer, Random& random);

    void emit(const Puff& puff, Vec2 at);
    /// Advances by one frame.
    void update();

private:
    struct Drift {
        Puff puff;
        Vec2 from, to;
        int age = 0;  ///< frames
    };

    Sprites sprites_;
    Random& random_;
    std::deque<Drift> drifts_;
};

/// The smoke of the player's own vehicle.
class Exhaust {
public:
    explicit Exhaust(Ride& ride);

    void update();

private:
    Ride& ride_;
    Smoke smoke_;
};

}  // namespace kestrane::ride
