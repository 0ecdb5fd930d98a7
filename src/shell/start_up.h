// The start of the program, from a fresh `Game` to the logo scene, and the steps that it is made of.
#pragma once

namespace kestrane {

class Game;

/// Runs once, after the scenes are registered.
void start_up(Game& game);

/// Keeps the mouse's position and wheel in the game state, on a desktop.
void track_mouse(Game& game);
/// Also sets the window mode.
void load_key_bindings(Game& game);
/// The player's choice, if there is one, over the system's language.
void load_language_choice(Game& game);
/// Refreshes the online counts every three minutes.
void start_online_counters(Game& game);
/// Counts the seconds since the free chest was opened.
void start_chest_clock(Game& game);
/// Changes to the logo scene, which prepares the player's files and goes on from there.
void show_logo(Game& game);

}  // namespace kestrane
