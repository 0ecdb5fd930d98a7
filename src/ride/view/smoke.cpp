/*
 * Keeps a queue of puffs, each with a start and an end, and redraws them as fading squares every
 * frame. `Exhaust` feeds it from the vehicle's pipe while the ride is in motion, and `Smoke` moves
 * the puffs along and drops the old ones.
 */
#include "ride/view/smoke.h"

#include "platform/runtime/platform.h"
#include "ride/ride.h"

namespace kestrane::ride {
namespace {

/// A puff starts within the first of these of the exhaust, and ends at the second from it. Points.
constexpr double kScatter = 4, kRange = 60;
constexpr int kPuffFrames = 90;
constexpr double kPuffAlpha = 0.15;

}  // namespace

// `has_engine` ignores the skin, so the electric ones are ruled out here: a motorcycle in "s9"
// does not smoke.
bool blows_smoke(const VehiclePar& par) {
    return par.has_engine() && !par.no_gaz;
}

Smoke::Smoke(const Group& layer, Random& random) : sprites_(layer->add_sprites()), random_(random) {
    sprites_->squares = true;
}

// Fixes the whole path at birth. The end lies on a circle around the exhaust: for x = 36, y is 48
// or -48, by an even draw.
void Smoke::emit(const Puff& puff, Vec2 at) {
    const Vec2 scatter{random_.uniform(-kScatter, kScatter), random_.uniform(-kScatter, kScatter)};
    const double x = random_.uniform(-kRange, kRange);
    const double y = std::sqrt(kRange * kRange - x * x) * (random_.between(0, 1) == 0 ? -1 : 1);
    drifts_.push_back({puff, at + scatter - Vec2{puff.thickness, puff.thickness} / 2, at + Vec2{x, y}});
}

// Every puff lives equally long and joins at the back, so the oldest is in front and checking
// there is enough.
void Smoke::update() {
    while (!drifts_.empty() && drifts_.front().age >= kPuffFrames) drifts_.pop_front();
    sprites_->sprites.clear();
    for (Drift& drift : drifts_) {
        // The age is raised after use, so a new puff is first drawn at its start with full alpha.
        // Easing out makes it quick at first and slow at the end.
        const double progress = ease(Easing::out_quad, static_cast<double>(drift.age++) / kPuffFrames);
        sprites_->sprites.push_back({.position = lerp(drift.from, drift.to, progress),
                                     .size = drift.puff.thickness,
                                     .color = drift.puff.color.with_alpha(kPuffAlpha * (1 - progress))});
    }
}

Exhaust::Exhaust(Ride& ride) : ride_(ride), smoke_(ride.layers.worldGroup, ride.game.platform.random) {}

// With the throttle open a puff leaves every frame, otherwise in about half of them. Out of motion
// none is added, but those in the air drift on.
void Exhaust::update() {
    const Rig& rig = ride_.simulation.rig();
    if (!blows_smoke(rig.par) || !ride_.simulation.has_vehicle()) return;
    if (ride_.in_motion()) {
        const Vec2 pipe = rig.chassis.frameBox.to_world(rig.par.exhaust());
        if (ride_.state().throttleInput > 0) {
            smoke_.emit(kThrottlePuff, pipe);
        } else if (ride_.game.platform.random.between(0, 1) == 0) {
            smoke_.emit(kIdlePuff, pipe);
        }
    }
    smoke_.update();
}

}  // namespace kestrane::ride
