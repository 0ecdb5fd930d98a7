/*
 * Moves run.land so that the torso keeps near one spot of the screen, steps the zoom, and shifts
 * the theme's pictures at a fifth of the land's pace.
 */
#include "variants/early_game/camera.h"

#include <fmt/format.h>

#include "platform/display/stage.h"
#include "shell/ui/look.h"

namespace kestrane::variants::early {
namespace {

constexpr Vec2 kTorsoOnScreen{200, 240};
/// The share of the gap to the torso that a second closes.
constexpr double kFollowRate = 6;
constexpr double kZoomStep = 0.1, kFarthestZoom = 0.5, kNearestZoom = 1.2;

constexpr double kThemeSide = 614.4, kThemeParallax = 0.2;
constexpr int kThemeCopies = 3;

}  // namespace

Camera::Camera(Run& run) : run_(run), zoom_(run.setup.settings.zoom), zoomP_(zoom_) {
    add_cover(run.background, run.setup.LineColor().inverted());
    for (int i = 0; run.game.gWS.theme != 0 && i < kThemeCopies; ++i) {
        const std::string picture = fmt::format("theme/t_{}.jpg", run.game.gWS.theme);
        theme_.emplace_back(run.background->add_image(picture, kScreenCentre, Vec2{kThemeSide, kThemeSide}))->alpha =
            0.4;
    }
    follow();
}

void Camera::follow() {
    // With a time step of 1/60 a call closes 6 / 60, a tenth of the gap. point_ is in zoomed
    // points, hence the torso's place times zoom_.
    point_ += (run_.rider.torso.position() * zoom_ - point_) * kFollowRate * run_.world.time_step();
    run_.land->position = kTorsoOnScreen - point_;
    run_.land->set_scale(zoom_);

    // The remainder stays within 307.2 points either way, so the three copies cover at least x
    // -214 to 1014, wider than the 800 point screen.
    double x = kScreenCentre.x - kThemeSide + std::remainder(run_.land->position.x * kThemeParallax, kThemeSide);
    for (const Image& picture : theme_) picture->position.x = std::exchange(x, x + kThemeSide);
}

void Camera::step_zoom() {
    // Without the rounding, 1.1 + 0.1 comes out just above 1.2 and the nearest zoom would be
    // skipped. From 1.2 the step gives 1.3, which wraps to 0.5.
    zoomP_ = std::round((zoomP_ + kZoomStep) * 100) / 100;
    if (zoomP_ > kNearestZoom) zoomP_ = kFarthestZoom;
    zooming_.cancel();
    zooming_ = run_.scene.scope().animate({.time = 100}, [this, from = zoom_](double progress) {
        zoom_ = std::lerp(from, zoomP_, progress);
        // Set without trailing, so the torso keeps its spot while the scale changes.
        point_ = run_.rider.torso.position() * zoom_;
    });

    // Loaded afresh so that save() writes the other settings back as they were on file.
    SettingFile settings = SettingFile::load(run_.game.folders);
    settings.zoom = zoomP_;
    settings.save(run_.game.folders);
}

}  // namespace kestrane::variants::early
