// Shows one still preview of the player's rider on the bicycle, on white.
#pragma once

#include "shell/scene.h"

namespace kestrane::variants {

class RiderHarness : public Scene {
public:
    explicit RiderHarness(Game& game);
    /// Its run goes on.
    Reshaping reshaping() const override { return Reshaping::in_place; }
};

}  // namespace kestrane::variants
