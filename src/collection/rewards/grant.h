// Hands a chest's reward to the player, and shows it as a card.
#pragma once

#include "collection/catalogue/draw.h"
#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane {
class Game;
}

namespace kestrane::collection {

/// Stores a card or coins; experience goes to the server and, at once, to the head-up display.
void grant(Game& game, const Reward& reward);

void add_reward_card(const Group& parent, Vec2 at, const Reward& reward);

}  // namespace kestrane::collection
