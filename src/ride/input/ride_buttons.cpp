/*
 * Puts four picture buttons along the top of the screen and ties them to the ride and the camera.
 * The checkpoint button waits out of sight until a checkpoint is lit, and later bounces as a hint
 * when `update` finds the rider fallen or dead. On a desktop nothing is built, and the empty
 * checkpoint handle tells `update` to do nothing.
 */
#include "ride/input/ride_buttons.h"

#include "platform/runtime/platform.h"
#include "ride/ride.h"
#include "ride/view/camera.h"
#include "shell/sounds.h"
#include "shell/ui/button.h"
#include "shell/ui/edge_anchors.h"

namespace kestrane::ride {
namespace {

constexpr double kRowY = 30;
/// The checkpoint button waits this far above its place until a checkpoint is lit.
constexpr double kOutOfSight = 100;

}  // namespace

// A ride resumed from a checkpoint starts with the flag set, so the button is in its place from
// the beginning.
RideButtons::RideButtons(Ride& ride, Camera& camera) : ride_(ride), CheckpointGet_(ride.setup.resume.has_value()) {
    if (ride.game.gWS.load_pc) return;
    const Vec2 origin = ride.game.platform.stage.origin();
    const auto add = [&](std::string_view picture, double x, Button::Action action) {
        Image image = ride.layers.rideButtonGroup->add_image(picture, {x, origin.y + kRowY},
                                                             Vec2{kRideButtonSize, kRideButtonSize});
        image->filter = ride.setup.picture_filter();
        Button(image, std::move(action));
        return image;
    };
    add("restartI.png", 30 + origin.x, [&ride] { ride.restart(); });
    restbCheckpoint_ = add("restartcheckI.png", 100 + origin.x, [&ride] { ride.checkpoint_restart(); });
    // The left pair adds `origin.x` and the right pair subtracts it, so both follow their edge:
    // with an origin of -40, 30 becomes -10 and 770 becomes 810.
    add("cameraI.png", 700 - origin.x, [&ride, &camera] {
        ride.game.sounds.menu_tab_play();
        camera.cameraZoomStep();
    });
    add("pauseI.png", 770 - origin.x, [&ride] {
        ride.game.sounds.menu_yes_play();
        ride.pause();
    });

    if (!CheckpointGet_) restbCheckpoint_->position.y -= kOutOfSight;
    keep_near_edges(ride.scene.scope(), ride.game.platform.stage,
                    [group = ride.layers.rideButtonGroup] { return group->children(); });
    ride.on<event::CheckpointLit>([this](const auto&) { restbCheckpointOn(); });
}

void RideButtons::restbCheckpointOn() {
    // Only the first checkpoint moves the button; sliding again for a later one would push it
    // another 100 points down.
    if (std::exchange(CheckpointGet_, true)) return;
    ride_.scene.scope().tween(
        restbCheckpoint_, {.time = 300, .y = restbCheckpoint_->position.y + kOutOfSight, .easing = Easing::out_back});
}

void RideButtons::update() {
    const RunState& state = ride_.state();
    if (!restbCheckpoint_ || !state.g_start || state.runEnded()) return;
    // A ride without a vehicle counts as fallen, so its hint comes at the first update after the
    // start.
    const bool fallen = state.dismounted || !ride_.simulation.has_vehicle();
    // The flag is set only when the rider has fallen, so each cause gives one hint. A fall and a
    // later death bounce the button twice; both in the same update bounce it once.
    const bool has_just_fallen = fallen && !std::exchange(hinted_fall_, true);
    const bool has_just_died = state.isDead && !std::exchange(hinted_death_, true);
    if (has_just_fallen || has_just_died) taptorestF();
}

void RideButtons::taptorestF() const {
    Scope& scope = ride_.scene.scope();
    scope.tween(restbCheckpoint_, {.time = 400, .scale = 1.3, .easing = Easing::out_elastic});
    // The delay equals the length of the first tween, so the shrinking begins as the growing ends,
    // and the bounce takes 500 ms.
    scope.tween(restbCheckpoint_, {.time = 100, .delay = 400, .scale = 1, .easing = Easing::in_back});
}

}  // namespace kestrane::ride
