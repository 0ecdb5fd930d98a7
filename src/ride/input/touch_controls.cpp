/*
 * Turns touches into throttle, lean, start, restart and bail-out. A touch on a pad goes to
 * `padTouch`, which sets the simulation's input; `tapdevice` reads the gestures from the screen's
 * touches. What a lifted finger does depends on whether the ride has started and whether the
 * restart prompt is showing. A change of menu clears the pads' look and any swipe under way.
 */
#include "ride/input/touch_controls.h"

#include "platform/runtime/platform.h"
#include "ride/ride.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

// In the order of `pads_`, since `add_pads` pairs the two by index.
constexpr std::string_view kPadPictures[] = {"b_a.png", "b_b.png", "b_l.png", "b_r.png"};
constexpr double kPadAlpha = 0.4;
constexpr Color kPressedPad = Color::grey(0.588);
constexpr double kPressedGrowth = 0.1;
/// Before the pad's scale.
constexpr Vec2 kPadGuard{320, 320};
constexpr Vec2 kCornerGuard{200, 200};

constexpr Vec2 kPromptPlace{400, 380};
constexpr double kPromptSize = 17;

constexpr double kShortestSwipe = 60;
// Frames after the entry.
constexpr int kSwipesFrom = 50, kRestartTapsFrom = 80;

}  // namespace

// The handlers keep `this` and the addresses of entries in `pads_`, so the object must stay where
// it was built for as long as they are connected. The pads come before `heed_held_fingers`, which
// looks for fingers on their images.
TouchControls::TouchControls(Ride& ride) : ride_(ride) {
    add_pads();
    add_prompts();
    heed_held_fingers();
    ride.game.platform.input.touch.connect(ride.scene.scope(), [this](const TouchEvent& touch) { tapdevice(touch); });
    ride.menu_opened.connect(ride.scene.scope(), [this](Menu) { follow_menu(); });
    ride.on<event::Started>([this](const auto&) { tapToStart_->remove(); });
}

void TouchControls::add_pads() {
    const GameState& gWS = ride_.game.gWS;
    const Vec2 origin = ride_.game.platform.stage.origin();
    const TouchLayout layout = TouchLayout::load(ride_.game.folders, TouchLayout::initial(gWS.ipad, origin));
    // For each pad: its place, whether it leans, and its direction. The first two work the
    // throttle forwards and back, the last two the lean.
    pads_ = {{{layout.a, false, 1}, {layout.b, false, -1}, {layout.l, true, -1}, {layout.r, true, 1}}};
    guarded_ = {Box::around({50 + origin.x, 20}, kCornerGuard), Box::around({720 - origin.x, 20}, kCornerGuard)};

    for (std::size_t i = 0; i < pads_.size(); ++i) {
        Pad& pad = pads_[i];
        // The guard grows with the pad: a scale of 0.5 makes it 160 by 160. It is added before the
        // check below, so the area stays guarded even when no pad is drawn.
        guarded_.push_back(Box::around(pad.place.centre, kPadGuard * pad.place.scale));
        if (gWS.gamepad || gWS.replay) continue;
        pad.image = ride_.layers.padGroup->add_image(kPadPictures[i], pad.place.centre);
        pad.image->alpha = kPadAlpha;
        pad.image->filter = ride_.setup.picture_filter();
        pad.image->on_touch([this, &pad](const TouchEvent& touch) { return padTouch(pad, touch); });
        paint(pad, false);
    }
}

void TouchControls::add_prompts() {
    const bool desktop = ride_.game.gWS.load_pc;
    const auto add_prompt = [this](std::string_view key) {
        return add_text(ride_.layers.restartTextGroup, ride_.game.language.get_text(key), kPromptPlace, kPromptSize,
                        ride_.setup.LineColor());
    };
    // Both prompts share one place. The first is removed when the ride starts, and the second
    // stays hidden until `follow_menu` shows it.
    tapToStart_ = add_prompt(desktop ? "press button to start" : "tap to start");
    tapRestart_ = add_prompt(desktop ? "press button to restart" : "tap to restart");
    tapRestart_->visible = false;
}

/// A finger that came down before the ride began and rests on a pad presses it, as if it came down now, and the pad
/// hears where it goes from there.
void TouchControls::heed_held_fingers() {
    if (ride_.menu() != Menu::none) return;
    Input& input = ride_.game.platform.input;
    for (const auto& [id, position] : input.fingers_down()) {
        for (const Pad& pad : pads_) {
            if (!pad.image || !ptInside(pad.image, position)) continue;
            // With the focus set, the pad goes on hearing this finger, so sliding off or lifting
            // it releases the pad. The loop then stops, so one finger presses at most one pad.
            input.set_focus(id, pad.image);
            press(pad, true);
            break;
        }
    }
}

/// The beginning of a touch goes on to the screen, since a swipe may start on a pad.
bool TouchControls::padTouch(const Pad& pad, const TouchEvent& touch) const {
    // A finger that slides off counts as lifted: the pad gives up the focus and its input returns
    // to 0.
    const bool down = !touch.is_over() && ptInside(pad.image, touch.position);
    if (down) {
        touch.take_focus();
    } else {
        touch.release_focus();
    }
    // With a menu open the pad still follows the focus but leaves the simulation's input alone.
    if (ride_.menu() == Menu::none) press(pad, down);
    return touch.phase != TouchPhase::began;
}

void TouchControls::press(const Pad& pad, bool down) const {
    const int value = down ? pad.direction : 0;
    if (pad.leans) {
        ride_.simulation.set_lean(value);
    } else {
        ride_.simulation.set_throttle(value);
    }
    paint(pad, down);
}

void TouchControls::paint(const Pad& pad, bool down) {
    pad.image->color = down ? kPressedPad : kWhite;
    pad.image->set_scale(pad.place.scale + (down ? kPressedGrowth : 0));
}

void TouchControls::tapdevice(const TouchEvent& touch) {
    const RunState& state = ride_.state();
    // One swipe is remembered at a time, and a newer finger replaces it. The finger's id is
    // compared at the end, so lifting another finger cannot finish it.
    if (touch.phase == TouchPhase::began && state.timplus > kSwipesFrom) swipe_ = Swipe{touch.id, touch.position};
    if (touch.phase != TouchPhase::ended || ride_.menu() != Menu::none) return;

    // A lifted finger does one thing at most. The touch that starts the ride cannot also bail out,
    // and while the restart prompt shows, swipes are not looked at.
    if (!state.g_start) {
        ride_.simulation.start();
    } else if (tapRestart_->visible) {
        const bool hands_off = state.throttleInput == 0 && state.leanInput == 0;
        // All three must hold: no throttle or lean, a point outside the guarded boxes, and more
        // than 80 frames since the entry. Otherwise a finger leaving a pad could restart the run.
        if (hands_off && is_bare_screen(touch.position) && state.timplus > kRestartTapsFrom) ride_.checkpoint_restart();
    } else if (swipe_ && swipe_->finger == touch.id && distance(swipe_->start, touch.position) > kShortestSwipe) {
        ride_.bail_out();
    }
}

bool TouchControls::is_bare_screen(Vec2 point) const {
    return std::none_of(guarded_.begin(), guarded_.end(), [&](const Box& box) { return box.contains(point); });
}

/// A player who comes back from the pause to a fallen rider is offered a restart.
void TouchControls::follow_menu() {
    for (const Pad& pad : pads_) paint(pad, false);
    // A finger that was down when the menu changed cannot bail the rider out when it lifts later.
    swipe_.reset();
    // The prompt's visibility is also the switch `tapdevice` reads, so restart taps work exactly
    // while the prompt is shown.
    tapRestart_->visible = ride_.menu() == Menu::none && ride_.state().dismounted;
}

}  // namespace kestrane::ride
