/*
 * Adds a fixed frame of walls around the screen and a rag doll whose parts can be dragged by
 * touch, each through a joint that lasts as long as the finger's pull.
 */
#include "variants/prototype/playthings.h"

#include "platform/display/stage.h"
#include "variants/early_game/rider.h"

namespace kestrane::variants {

void add_wall_frame(physics::World& world) {
    constexpr double kThickness = 20;
    const physics::Body walls = world.add_body({.type = physics::BodyType::fixed, .position = kScreenCentre});
    // The walls' centres lie half a wall outside the content, so that their inner faces run
    // exactly along its edges.
    const Vec2 reach = (kContentSize + Vec2{kThickness, kThickness}) / 2;
    for (const double side : {-1, 1}) {
        walls.add({physics::box({kThickness, kContentSize.y}, {side * reach.x, 0})});
        walls.add({physics::box({kContentSize.x, kThickness}, {0, side * reach.y})});
    }
}

void add_rag_doll(physics::World& world, const Group& parent, Vec2 at) {
    const early::Rider doll(world, parent, parent, at, {kBlack, kBlack});
    for (const auto& [node, body] : doll.parts) make_draggable(world, node, body);
}

void make_draggable(physics::World& world, const Node& node, const physics::Body& body) {
    // The joint is shared so that it outlives a single event and any copy of the handler; the
    // world is held by reference and must outlive the node's touches.
    node->on_touch([&world, body, pull = std::make_shared<physics::Joint>()](const TouchEvent& touch) {
        const Vec2 point = touch.target->parent()->to_local(touch.position);
        // Any phase but a move drops the old joint, so a new touch never adds a second one.
        if (touch.phase != TouchPhase::moved) pull->remove();
        if (touch.phase == TouchPhase::began) {
            touch.take_focus();
            *pull = world.add_touch(body, point);
        }
        pull->set_target(point);
        return true;
    });
}

}  // namespace kestrane::variants
