/*
 * Moves and scales the filmed layers so that a chased point of the level stays a little left of
 * the screen's centre. That point closes a share of its gap to the rider's torso in each `update`.
 * A zoom step animates the scale, the offset and the chased point, and the next `update` brings
 * them to the layers.
 */
#include "ride/view/camera.h"

#include <fmt/format.h>

#include "platform/display/stage.h"
#include "ride/ride.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

// Zoom levels, in tenths.
constexpr int kWidest = 4, kClosest = 12;
/// Of the gap, for each point per second of the rider's speed.
constexpr double kFollowRate = 0.0003;
constexpr double kZoomTime = 100, kLabelFade = 2000;

// Rounds, because a product just under a whole number would otherwise be cut to the level below.
int tenths(double zoom) {
    return static_cast<int>(std::lround(zoom * 10));
}

/// The widest view shows enough of the track ahead without pushing the rider aside.
double offset_at(double zoom) {
    return tenths(zoom) == kWidest ? 50 : 200;
}

const physics::Body& torso(const Ride& ride) {
    return ride.simulation.rig().rider[Part::torsoA];
}

}  // namespace

// Works in whole tenths, so errors do not add up over many steps: 0.4 gives 0.5, and 1.2 goes back
// to 0.4.
double next_zoom(double zoom) {
    return (tenths(zoom) >= kClosest ? kWidest : tenths(zoom) + 1) / 10.0;
}

// A stored zoom outside the levels is clamped first, since the scale and the offset both start
// from it.
Camera::Camera(Ride& ride)
    : ride_(ride),
      zoomP_(std::clamp(ride.setup.settings.zoom, kWidest / 10.0, kClosest / 10.0)),
      zoom_(zoomP_),
      sdvig_(offset_at(zoomP_)),
      chaser_(torso(ride).position()) {
    const Layout layout(ride.game);
    label_ = add_text(ride.layers.hudGroup, "", Vec2{185, 29 + layout.origin.y} + layout.text_offset, 19,
                      ride.setup.LineColor(), Align::left);
    label_->alpha = 0;
    // Jumps to the exit, the object after the entry, so that the view does not slide across the
    // level.
    ride.on<event::PortalUsed>([this](const event::PortalUsed& trip) {
        if (trip.by_rider) chaser_ = ride_.simulation.track()[trip.entry + 1].placement.position;
    });
    place_layers();
}

void Camera::update() {
    if (ride_.in_motion()) {
        // A speed of 1000 points per second, summed over both axes, closes 0.3 of the gap. The cap
        // at 1 keeps the camera from overshooting. Out of motion the last share stays in use.
        const Vec2 velocity = torso(ride_).velocity();
        cam_zoom_ = std::min(1.0, (std::abs(velocity.x) + std::abs(velocity.y)) * kFollowRate);
    }
    // None in an offline pause, two in an unpaused online race. Two pulls of 0.3 close 0.51 of the
    // gap.
    const int pulls = (ride_.menu() != Menu::pause ? 1 : 0) + (ride_.is_online_race() ? 1 : 0);
    for (int i = 0; i < pulls; ++i) chaser_ = lerp(chaser_, torso(ride_).position(), cam_zoom_);
    place_layers();
}

// Solved for the layer's position, so that `chaser_`, once scaled, lands `sdvig_` points left of
// the centre.
void Camera::place_layers() const {
    for (const Group& layer : ride_.layers.filmed) {
        layer->position = kScreenCentre - Vec2{sdvig_, 0} - chaser_ * zoom_;
        layer->set_scale(zoom_);
    }
}

void Camera::cameraZoomStep() {
    if (ride_.menu() != Menu::none) return;
    zoomP_ = next_zoom(zoomP_);
    zooming_.cancel();
    // Starts from the current values, not the last level, so a step taken during another one goes
    // on without a jump.
    zooming_ = ride_.scene.scope().animate({.time = kZoomTime}, [this, zoom = zoom_, sdvig = sdvig_](double t) {
        zoom_ = std::lerp(zoom, zoomP_, t);
        sdvig_ = std::lerp(sdvig, offset_at(zoomP_), t);
        chaser_ = lerp(chaser_, torso(ride_).position(), t);
    });

    // Only this copy takes the new zoom before it is saved.
    SettingFile settings = ride_.setup.settings;
    settings.zoom = zoomP_;
    settings.save(ride_.game.folders);
    show_label();
}

void Camera::show_label() {
    // Counts from zero: 0.4 shows 0 and 1.2 shows 8.
    label_->text = fmt::format("{} {}", ride_.game.language.get_text("camera"), tenths(zoomP_) - kWidest);
    label_->alpha = 1;
    // An earlier fade would go on dimming the label that was just made opaque.
    label_fade_.cancel();
    label_fade_ = ride_.scene.scope().tween(label_, {.time = kLabelFade, .alpha = 0});
}

}  // namespace kestrane::ride
