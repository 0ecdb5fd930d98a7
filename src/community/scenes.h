// Makes the online hub, the browser, the saved levels and the time-attack screen reachable by name.
#pragma once

#include <string_view>

namespace kestrane {
class Game;
}

namespace kestrane::community {

inline constexpr std::string_view kHubScene = "selectCommunity";
inline constexpr std::string_view kBrowserScene = "selectlevelInet";
inline constexpr std::string_view kSavedLevelsScene = "selectlevelUser";
inline constexpr std::string_view kTimeAttackScene = "selectOnlineLevel";

void register_scenes(Game& game);

}  // namespace kestrane::community
