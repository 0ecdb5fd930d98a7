// Tells the player of a save that failed, wherever in the game it was asked for.
#pragma once

namespace kestrane {

class Game;

/// From now on, once a frame: a write that failed since the last frame shows a notice, unless the screen that asked
/// for it has said so in its own words, or this one is on screen already. The console has the file's name and the
/// reason.
void report_failed_saves(Game& game);

}  // namespace kestrane
