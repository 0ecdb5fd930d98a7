#include "ride/input/ride_keys.h"

#include "platform/runtime/platform.h"
#include "ride/ride.h"
#include "ride/view/camera.h"
#include "shell/ui/dialog.h"
#include "shell/ui/keys.h"

namespace kestrane::ride {
namespace {

/// Frames after the entry, so that a restart key still held down does not restart again.
constexpr int kRestartKeyGuard = 80;
/// Frames after the start and seconds on the clock, so that the key that closed a menu does not throw the rider off.
constexpr int kBailOutFrames = 50;
constexpr double kBailOutTime = 0.3;

/// Two opposite keys write one value. Releasing one leaves the value alone while the other has it.
int after_key(int value, const KeyEvent& key, std::string_view negative, std::string_view positive) {
    if (key.name != negative && key.name != positive) return value;
    const int direction = key.name == positive ? 1 : -1;
    if (key.pressed()) return direction;
    return value == -direction ? value : 0;
}

void steer(Ride& ride, const KeyEvent& key) {
    const KeyBindings& bound = ride.game.control_dat;
    ride.simulation.set_throttle(after_key(ride.state().throttleInput, key, bound.br, bound.ac));
    ride.simulation.set_lean(after_key(ride.state().leanInput, key, bound.l, bound.r));
}

void toggle_pause(Ride& ride) {
    if (ride.menu() == Menu::pause) {
        ride.resume();
    } else {
        ride.pause();
    }
}

void use_desktop_key(Ride& ride, Camera& camera, const KeyEvent& key) {
    const KeyBindings& bound = ride.game.control_dat;
    if (key.pressed() && key.name == bound.c) camera.cameraZoomStep();
    if (key.pressed() && key.name == bound.rest && ride.state().timplus > kRestartKeyGuard) ride.checkpoint_restart();

    const bool under_way = ride.timAd() > kBailOutFrames && ride.simulation.time() > kBailOutTime;
    if (key.released() && key.name == keys::yes && under_way && !ride.game.gWS.tutorial_show) ride.bail_out();
}

/// A key that went down before the ride began, as it faded in, steers as if it went down now: the player holds the
/// throttle, ready, and expects to be off.
void heed_held_keys(Ride& ride) {
    const KeyBindings& bound = ride.game.control_dat;
    const Input& input = ride.game.platform.input;
    for (const std::string* key : {&bound.ac, &bound.br, &bound.l, &bound.r}) {
        if (!key->empty() && input.is_held(*key)) steer(ride, {.name = *key});
    }
}

}  // namespace

void listen_to_keys(Ride& ride, Camera& camera) {
    if (ride.menu() == Menu::none && !ride.game.dialog.is_open()) heed_held_keys(ride);
    ride.game.platform.input.key.connect(ride.scene.scope(), [&ride, &camera](const KeyEvent& key) {
        if (key.repeat || ride.game.dialog.is_open()) return;
        if (ride.menu() == Menu::none) steer(ride, key);
        if (key.pressed() && (key.name == keys::pause || key.name == keys::back)) toggle_pause(ride);
        if (ride.game.gWS.load_pc) use_desktop_key(ride, camera, key);
    });
}

}  // namespace kestrane::ride
