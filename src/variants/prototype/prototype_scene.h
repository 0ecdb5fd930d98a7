// The first ride there was: plain lines, a motorbike and a rag doll, under the physics engine's outlines.
#pragma once

#include "shell/scene.h"
#include "variants/prototype/motobike.h"

namespace kestrane::variants {

/// `gWS.pathLevel` names a file of line records, in the documents folder unless the path is absolute.
class PrototypeScene : public Scene {
public:
    explicit PrototypeScene(Game& game);
    /// Its run goes on.
    Reshaping reshaping() const override { return Reshaping::in_place; }

    const Motobike& bike() const { return bike_; }

private:
    void add_buttons();
    void update();

    physics::World world_{{0, 8}, 60};
    Group fixed_layer_ = view()->add_group();
    Group world_layer_ = view()->add_group();
    Motobike bike_{world_, scope(), world_layer_};
    Segments outlines_;
};

}  // namespace kestrane::variants
