// The shell's own exchanges with the game server. Their replies change the game state, whichever scene is current.
#pragma once

#include "shell/server/server.h"

namespace kestrane {

class Game;

/// Signs in with the nick and password of `myname`, if it names somebody. Success sets `loginOK`.
void sign_in_saved_player(Game& game);

/// Fetches the experience total of `gWS.nick` and shows it in the head-up display.
void player_get_score(Game& game, Headers headers = Headers::shared);

/// Refreshes the counts of players online and deaths worldwide, while the start-up's sign-in holds.
void updateTimsm(Game& game);

/// Sets the free chest's clock and `version_ok` from the server's clock and minimum build.
void check_clock_and_build(Game& game);

/// Notes the server's time as the moment when the free chest was opened.
void save_time_open(Game& game);

}  // namespace kestrane
