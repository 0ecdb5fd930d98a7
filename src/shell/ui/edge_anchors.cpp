#include "shell/ui/edge_anchors.h"

#include <utility>

#include "platform/display/stage.h"

namespace kestrane {
namespace {

/// How far a point of the content area moves when the view's top left corner moves by `moved`; the view stays
/// centred on the content, so its other edges move the opposite way.
Vec2 edge_shift(Vec2 at, Vec2 moved) {
    const double third = kContentSize.x / 3;
    const double x = at.x < third ? moved.x : at.x > 2 * third ? -moved.x : 0;
    const double y = at.y < kScreenCentre.y ? moved.y : -moved.y;
    return {x, y};
}

}  // namespace

void keep_near_edges(Lifetime owner, Stage& stage, std::function<std::vector<Node>()> nodes) {
    stage.reshaped.connect(std::move(owner), [&stage, nodes = std::move(nodes), before = stage.origin()]() mutable {
        const Vec2 moved = stage.origin() - std::exchange(before, stage.origin());
        for (const Node& node : nodes()) node->position += edge_shift(node->position, moved);
    });
}

}  // namespace kestrane
