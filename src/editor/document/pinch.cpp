/*
 * Both gestures end in step(), which moves and scales the camera together. Pinch compares the
 * fingers with the set it kept from the last call: the shift of their centre pans, the mean change
 * in their distance from it zooms. WheelZoom holds the centre still and passes only the ratio of
 * two reaches.
 */
#include "editor/document/pinch.h"

#include <algorithm>

namespace kestrane::editor {
namespace {

constexpr double kMinZoom = 0.02;
constexpr double kMaxZoom = 10;
constexpr double kMaxStepFactor = 20;
constexpr double kWheelStep = 5;

Vec2 centre_of(std::span<const Finger> fingers) {
    Vec2 sum;
    for (const Finger& finger : fingers) sum += finger.position;
    return sum / static_cast<double>(fingers.size());
}

/// Carries the drawing's point under `from` to `to` and scales about it.
void step(Camera& camera, Vec2 from, Vec2 to, double factor) {
    const double zoom = camera.zoom.x * factor;
    const bool in_range = zoom > kMinZoom && zoom < kMaxZoom;
    // A factor of 1 passes even if the zoom already lies outside the range, so one finger can
    // still pan.
    if (!in_range && factor != 1) return;
    // With zoom 1, position 0, both points at 100 and factor 2, the position becomes -100, and
    // what lay under 100 stays there.
    camera.position = to + (camera.position - from) * factor;
    if (factor < kMaxStepFactor) camera.zoom = camera.zoom * factor;
}

}  // namespace

void Pinch::apply(Camera& camera, std::span<const Finger> fingers) {
    if (!fingers.empty() && fingers.size() == previous_.size()) {
        step(camera, centre_of(previous_), centre_of(fingers), spread_since_previous(fingers));
    }
    previous_.assign(fingers.begin(), fingers.end());
}

double Pinch::spread_since_previous(std::span<const Finger> fingers) const {
    // A lone finger is its own centre, so the ratio below would be 0 / 0.
    if (fingers.size() < 2) return 1;
    const Vec2 centre = centre_of(fingers);
    const Vec2 old_centre = centre_of(previous_);
    double sum = 0;
    for (const Finger& finger : fingers) {
        const auto old = std::ranges::find(previous_, finger.id, &Finger::id);
        // Two fingers 100 apart that move to 150 apart give 75 / 50 = 1.5 each.
        sum += old == previous_.end() ? 1 : distance(finger.position, centre) / distance(old->position, old_centre);
    }
    return sum / static_cast<double>(fingers.size());
}

void WheelZoom::centre_on(Vec2 pointer) {
    pointer_ = pointer;
    reach_ = kRestingReach;
}

void WheelZoom::turn(Camera& camera, double notches) {
    if (notches == 0) return;
    // Fingers that would meet are set apart again, so the wheel goes on zooming the same way.
    if (notches > 0 && reach_ <= kWheelStep) reach_ = kRestingReach;
    // From 50, any positive turn gives 45 and a factor of 0.9: the sign of notches counts, not its
    // size.
    const double reach = reach_ - std::copysign(kWheelStep, notches);
    step(camera, pointer_, pointer_, reach / reach_);
    reach_ = reach;
}

}  // namespace kestrane::editor
