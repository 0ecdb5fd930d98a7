/*
 * Builds the game scene around a single ride and registers it under the ride's scene name. The
 * replay, ghosts and end are handed that ride as they are built, and the overlays follow in the
 * constructor's body.
 */
#include "race/scene/game_scene.h"

#include "platform/runtime/platform.h"
#include "race/end/race_end.h"
#include "race/replay/race_ghosts.h"
#include "race/replay/replay.h"
#include "ride/ride.h"
#include "shell/tutorial/tutorial.h"

namespace kestrane::race {
namespace {

class GameScene : public Scene {
public:
    GameScene(Game& game, const RaceHooks& hooks) : Scene(game), ride_(*this, hooks.challenge) {
        tutorial::introduce_ride(game, gWS.level_title());
        for (const auto& overlay : hooks.overlays) overlay(ride_);
    }
    /// The run goes on: the camera and the head-up display follow the view.
    Reshaping reshaping() const override { return Reshaping::in_place; }

private:
    // Must stay first: the members below take a reference to it and are destroyed before it.
    ride::Ride ride_;
    Replay replay_{ride_};
    RaceGhosts ghosts_{ride_};
    RaceEnd end_{ride_, [this] { return ghosts_.upload_body(); }};
};

}  // namespace

void register_scenes(Game& game, RaceHooks hooks) {
    ride::define_blood_filter(game.platform.stage);
    add_scene<GameScene>(game, std::string(ride::kGameScene), std::move(hooks));
}

}  // namespace kestrane::race
