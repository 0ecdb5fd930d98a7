// The credits after the career's last level. They take no input, and lead back to the world grid.
#pragma once

#include "shell/scene.h"

namespace kestrane::career {

class Credits : public Scene {
public:
    explicit Credits(Game& game);
    /// Its content stands in the middle; built anew, the roll would start again.
    Reshaping reshaping() const override { return Reshaping::in_place; }
};

}  // namespace kestrane::career
