// Which arrangement the screens take: a phone's or a tablet's, and on a squarish screen the tablet's 4:3 form.
#pragma once

namespace kestrane {

class Game;

/// Sets `aspectRatio` and `ipad` of the game state for the device and the window's present shape.
void choose_layout(Game& game);

/// Chooses again whenever the window changes shape, so that the screens built after it take the new shape.
void follow_window_shape(Game& game);

}  // namespace kestrane
