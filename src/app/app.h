// Puts the game together: the one place that knows every scene.
#pragma once

#include <string_view>

namespace kestrane {

class Game;
class Platform;

inline constexpr std::string_view kUsualStartUp = "main";
/// The older form, which no install runs.
inline constexpr std::string_view kOlderStartUp = "main2";

/// Starts, before the window opens, the work that the first frame of the usual start-up waits for.
void prepare_launch(Platform& platform);
/// Registers every scene and runs the start-up of that name. False when there is no such start-up.
bool launch(Game& game, std::string_view start_up_name = kUsualStartUp);

}  // namespace kestrane
