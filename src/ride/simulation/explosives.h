// Bombs and mines. Objects are indices of the track.
#pragma once

#include "ride/simulation/run.h"

namespace kestrane::ride {

class Explosives {
public:
    explicit Explosives(Run& run) : run_(run) {}

    /// Sets a bomb off, unless another explosion is just starting. True if it did.
    bool touch_bomb(int bomb);
    /// Lights a mine's fuse, once.
    void touch_mine(int mine);

private:
    bool explode(int object);
    void add_blast(Vec2 position);

    Run& run_;
    bool bombBusy_ = false;
};

}  // namespace kestrane::ride
