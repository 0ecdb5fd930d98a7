// A level's lines and objects, as pictures and as bodies.
#pragma once

#include <vector>

#include "platform/display/handle.h"
#include "platform/physics/world.h"
#include "variants/early_game/setup.h"

namespace kestrane::variants::early {

/// The `kind` of a body's tag.
enum Mark { kUnmarked, kTrackLine, kFinish, kLowGravity, kNormalGravity, kBoost, kBomb };

inline bool is_ground(const physics::Body& body) {
    return body.tag().kind == kTrackLine || body.tag().kind == kBomb;
}

/// Gives the bombs' pictures, by the index of their tags; removing a picture removes its bomb.
std::vector<Image> build_track(physics::World& world, const Setup& setup, const Group& scenery, const Group& ground);

/// Solid lines, 5 points wide, on one fixed body.
void add_solid_lines(physics::World& world, const Group& parent, const std::vector<PlainLine>& lines, Color color,
                     physics::Material material);

}  // namespace kestrane::variants::early
