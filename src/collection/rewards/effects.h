// The show that the chest and the reward box both put on: springing in, bobbing, sparkling, flying open.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/random.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
}

namespace kestrane::collection {

/// Where the prize appears.
inline constexpr Vec2 kPrizeCentre{400, 200};
/// From the appearance of a chest or box until it bobs and sparkles.
inline constexpr double kSettleMs = 600;

/// A chest or a box, in the middle of the screen.
struct Casket {
    Group group;
    Image body, lid;

    /// One more picture, `height` above the body.
    Image add_part(std::string_view picture, double height) const;
    void fly_open(Scope& scope) const;
};

/// It springs up from nothing.
Casket add_casket(Scope& scope, const Group& parent, std::string_view body, std::string_view lid, double lid_height);

/// Floats the object up and down for as long as the scope lasts.
void bob(Scope& scope, const Node& node);

/// Keeps small golden sparkles coming from the top of the casket.
Timer start_sparkles(Scope& scope, Random& random, const Group& layer, const Casket& casket);

/// Throws sparkles of all colours from where the prize appears.
void burst(Scope& scope, Random& random, const Group& layer, double end_scale);

/// "tap to continue"; invisible in keyboard mode.
Text add_tap_hint(const Game& game, const Group& parent);

/// In keyboard mode, the yes key with "continue" where the touch hint would stand; nothing otherwise.
void add_key_hint(const Game& game, const Group& parent);

/// Until `owner` ends, `cover` takes every touch and no key gets through; a tap or the yes key calls `action`.
void take_input(Game& game, Lifetime owner, const Node& cover, const std::function<void()>& action);

}  // namespace kestrane::collection
