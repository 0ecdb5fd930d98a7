/*
 * Sets the two layout flags, at once or on each later change of the window's shape.
 */
#include "shell/screen_shape.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"

namespace kestrane {
namespace {

constexpr double kLargestPhoneInches = 7;
/// A screen whose width over its height is below this counts as 4:3.
constexpr double kLeastWideRatio = 1.48;
constexpr std::string_view kSquareTabletModel = "iPad";

}  // namespace

void choose_layout(Game& game) {
    GameState& gWS = game.gWS;
    const DeviceProfile& device = game.platform.system.device;
    const Box& screen = game.platform.stage.view();
    // 1024 by 768 gives 1.33 and counts as 4:3; 1280 by 800 gives 1.6 and does not.
    gWS.aspectRatio = device.model == kSquareTabletModel || screen.width() / screen.height() < kLeastWideRatio;
    gWS.ipad = gWS.aspectRatio || gWS.load_pc || device.diagonal_inches > kLargestPhoneInches;
}

// Makes no choice itself until the first change.
void follow_window_shape(Game& game) {
    game.platform.stage.reshaped.connect(game.platform.scope, [&game] { choose_layout(game); });
}

}  // namespace kestrane
