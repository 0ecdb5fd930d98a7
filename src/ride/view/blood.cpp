/*
 * Turns wound events into liquid poured at the rider's body parts, and redraws that liquid each
 * frame. A fresh wound splashes at once and may leave a drip, which `update` works off drop by
 * drop before it steps the liquid and copies its drops into the sprites.
 */
#include "ride/view/blood.h"

#include "platform/runtime/platform.h"
#include "ride/ride.h"

namespace kestrane::ride {
namespace {

constexpr physics::LiquidOptions kBloodLiquid{.radius = 3.6, .pressure = 0.1, .lifetime = 52};
constexpr Color kBloodRed{0.9, 0.01, 0};
/// Of a drop's soft picture, points. Only its dense middle passes the filter.
constexpr double kDropSize = 19.36;

constexpr double kDropRadius = 5, kSplashRadius = 22;
/// A splash flies this many times as fast as a drop.
constexpr double kSplashSpeed = 10;
constexpr int kLimbDrops = 35, kNeckDrops = 70;
/// On the head and on the neck.
constexpr Vec2 kAboveCentre{0, -8};

}  // namespace

Blood::Blood(Ride& ride)
    : ride_(ride),
      liquid_(ride.simulation.world(), kBloodLiquid),
      sprites_(ride.layers.main_b->add_sprites(ride.layers.main_b->load_picture("drop.png"))) {
    // Without the handlers no wound is ever opened, so `update` has no drips to pour.
    if (!ride.setup.settings.blood_on) return;
    ride.on<event::Wounded>([this](const event::Wounded& wound) { open_wound(wound.part, wound.by_blast); });
    ride.on<event::WoundStruck>([this](const event::WoundStruck& hit) { bloodSplash(hit.part); });
}

// The head splashes once and then drips from the neck, on `torso0`. Other parts splash twice, and
// `torsoA` leaves no drip.
void Blood::open_wound(Part part, bool by_blast) {
    bloodSplash(part);
    if (part == Part::head) return drips_.push_back({Part::torso0, kAboveCentre, 2, kNeckDrops});
    bloodSplash(part);
    // The interval stretches the bleeding: 35 drops take 35 frames at 1, but 210 at 6.
    if (part != Part::torsoA) drips_.push_back({part, {}, by_blast && part == Part::rightArmA ? 6 : 1, kLimbDrops});
}

void Blood::bloodSplash(Part part) {
    // The torso bleeds at the hip.
    pour(part == Part::torsoA ? Part::leftLegA : part, part == Part::head ? kAboveCentre : Vec2{}, kSplashRadius,
         kSplashSpeed);
}

// The place is turned into world coordinates at each pour, so a drip follows its moving part.
// Drops set off to the right and upwards, as y grows downwards.
void Blood::pour(Part part, Vec2 place, double radius, double speed) {
    Random& random = ride_.game.platform.random;
    const Vec2 velocity{random.between(1, 10) * speed, random.between(1, 10) * -speed};
    liquid_.pour(ride_.simulation.rig().rider[part].to_world(place), radius, velocity);
}

void Blood::update() {
    for (Drip& drip : drips_) {
        // Counts before testing, so an interval of 2 pours on frames 2, 4 and so on.
        if (++drip.frames % drip.interval != 0) continue;
        pour(drip.part, drip.place, kDropRadius, 1);
        --drip.drops_left;
    }
    // Kept out of the loop above, since erasing there would upset its iteration.
    std::erase_if(drips_, [](const Drip& drip) { return drip.drops_left == 0; });

    liquid_.step();
    sprites_->sprites.clear();
    for (const physics::Liquid::Drop& drop : liquid_.drops()) {
        sprites_->sprites.push_back({.position = drop.position, .size = kDropSize, .color = kBloodRed});
    }
}

}  // namespace kestrane::ride
