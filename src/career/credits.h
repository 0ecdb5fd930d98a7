// The credits after the career's last level. They take no input, and lead back to the world grid.
#pragma once

#include "shell/scene.h"

namespace kestrane::career {

class Credits : public Scene {
public:
    explicit Credits(Game& game);
};

}  // namespace kestrane::career
