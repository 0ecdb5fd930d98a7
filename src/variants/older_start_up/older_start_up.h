// The older start-up: the same shared state as the usual one, over the news server's plain root and a version file,
// with fixed routes for the phone's back key, and a garage built unseen behind the logo.
#pragma once

#include <optional>
#include <string_view>

#include "platform/net/http.h"
#include "platform/scenes/scene_manager.h"
#include "shell/state/game_state.h"

namespace kestrane {
class Game;
}

namespace kestrane::variants {

/// The build number that the older start-up reports.
inline constexpr int kOlderBuild = 21;

/// What a reply to the version file makes of the check: only a positive number or a refusal changes it.
VersionCheck version_check_after(const HttpReply& reply, int build, VersionCheck before);

/// Where the back key leads from the current scene, if anywhere.
struct BackRoute {
    std::string_view scene;
    SceneEffect effect;
};
std::optional<BackRoute> back_route(std::string_view current_scene, Perexod perexod);

/// Runs once, after the scenes are registered, in place of the usual start-up.
void start_up_older(Game& game);

}  // namespace kestrane::variants
