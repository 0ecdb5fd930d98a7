/*
 * Registers the game scene, which holds one `Ride`, and defines the blood filter that the ride's
 * layers refer to by name.
 */
#include "ride/game_scene.h"

#include "menus/tutorial/tutorial.h"
#include "platform/runtime/platform.h"
#include "ride/ride.h"

namespace kestrane::ride {
namespace {

class GameScene : public Scene {
public:
    // The member `ride_` is built before this body runs, so the tutorial is introduced to a ride
    // that already exists.
    explicit GameScene(Game& game) : Scene(game) { tutorial::introduce_ride(game, gWS.level_title()); }

private:
    Ride ride_{*this};
};

}  // namespace

void register_scenes(Game& game) {
    define_blood_filter(game.platform.stage);
    add_scene<GameScene>(game, std::string(kGameScene));
}

}  // namespace kestrane::ride
