#include "ride/game_scene.h"

#include "platform/runtime/platform.h"
#include "ride/ride.h"

namespace kestrane::ride {
namespace {

class GameScene : public Scene {
public:
    using Scene::Scene;

private:
    Ride ride_{*this};
};

}  // namespace

void register_scenes(Game& game) {
    define_blood_filter(game.platform.stage);
    add_scene<GameScene>(game, std::string(kGameScene));
}

}  // namespace kestrane::ride
