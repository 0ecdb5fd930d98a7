// Where a picture or a bar lies within a card's figure.
#pragma once

#include "platform/display/group.h"

namespace kestrane::collection {

struct Placement {
    Vec2 at;
    double rotation = 0;
    double scale = 1;
    Vec2 anchor{0.5, 0.5};
};

inline Node place(const Node& node, const Placement& placement, Color color = kWhite) {
    node->position = placement.at;
    node->rotation = placement.rotation;
    node->set_scale(placement.scale);
    node->anchor = placement.anchor;
    node->color = color;
    return node;
}

}  // namespace kestrane::collection
