#include "race/scene/game_scene.h"

#include "community/time_attack/online_level_end.h"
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
    explicit GameScene(Game& game) : Scene(game) {
        tutorial::introduce_ride(game, gWS.level_title());
        community::follow_race_rounds(ride_);
    }

private:
    ride::Ride ride_{*this};
    Replay replay_{ride_};
    RaceGhosts ghosts_{ride_};
    RaceEnd end_{ride_, [this] { return ghosts_.upload_body(); }};
};

}  // namespace

void register_scenes(Game& game) {
    ride::define_blood_filter(game.platform.stage);
    add_scene<GameScene>(game, std::string(ride::kGameScene));
}

}  // namespace kestrane::race
