// Points the game state at a career level, so that the scene "game" rides it.
#pragma once

namespace kestrane {

class Game;
struct CareerWorld;

/// `level` counts from 1 within the world.
void hand_over_career_level(Game& game, const CareerWorld& world, int level);

}  // namespace kestrane
