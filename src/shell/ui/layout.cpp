#include "shell/ui/layout.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"

namespace kestrane {
namespace {

constexpr double kSquarishLift = 60;

}  // namespace

// A squarish screen that is not quite 4:3 has less room above the content than the full lift.
Layout::Layout(const Game& game)
    : tablet(game.gWS.ipad),
      origin(game.platform.stage.origin()),
      top_lift(game.gWS.ipad && game.gWS.aspectRatio ? std::min(kSquarishLift, -origin.y) : 0),
      text_offset{0, game.gWS.sdvText} {}

}  // namespace kestrane
