#include "ride/simulation/crashes.h"

namespace kestrane::ride {
namespace {

// A joint's strain is the horizontal force in it, in newtons, times its measure.
constexpr double kNeckMeasure = 2000;
/// Limbs carry the rider's weight, which the feather-light head never does: pedalling alone puts 18 N on a hip.
constexpr double kLimbMeasure = kNeckMeasure / 30;
constexpr double kThrowingStrain = 500;
constexpr double kBreakingStrain = 5000;
/// At the very start of a contact the neck often feels nothing yet.
constexpr int kNeckWatchSteps = 4;
/// The solver's joint forces hardly tell a tumble from a plunge, so the speed into the ground, in points per second,
/// settles the two ends: below the first nothing tears, and above the second no neck holds.
constexpr double kHarmlessBlow = 330, kFatalBlow = 720;
/// Points between the centres of head and torso.
constexpr double kLongestNeck = 40;

// Normal impulses, newton seconds.
constexpr double kAudibleKnock = 10;
constexpr double kWheelBreaks = 27, kMonsterWheelBreaks = 47;

constexpr bool is_explosion(Mark mark) {
    return mark == Mark::bomb || mark == Mark::blast;
}

/// What comes off when this part is hit: a forearm takes the whole arm.
constexpr Part part_torn_by(Part hit) {
    if (hit == Part::leftArmB) return Part::leftArmA;
    return hit == Part::rightArmB ? Part::rightArmA : hit;
}

}  // namespace

Crashes::Crashes(Run& run) : run_(run) {
    using What = event::Knocked::What;
    for (const Part part : kParts) {
        run.rig.rider[part].on_contact([this, part](const physics::Contact& contact) { part_touches(part, contact); });
    }
    Chassis& chassis = run.rig.chassis;
    listen_to_wheel(chassis.front, What::front_wheel, &Footing::front_wheel);
    listen_to_wheel(chassis.rear, What::rear_wheel, &Footing::rear_wheel);

    if (run.rig.par.vehicle == Vehicle::monster) {
        chassis.frameBox.on_impact([this](const physics::Impact& impact) {
            if (is_ground(mark_of(impact.other))) knock(What::monster_frame, impact.force);
        });
    }
    if (run.rig.par.vehicle == Vehicle::sled) {
        const auto sled_impact = [this](const physics::Impact& impact) {
            if (!is_ground(mark_of(impact.other))) return;
            run_.state.footing.runners = true;
            knock(What::sled, impact.force);
        };
        chassis.frameBox.on_impact(sled_impact);
        for (const physics::Body& runner : chassis.runners) runner.on_impact(sled_impact);
    }
}

void Crashes::follow_blows() {
    if (neck_watch_ == 0) return;
    --neck_watch_;
    test_neck();
}

void Crashes::part_touches(Part part, const physics::Contact& contact) {
    const Rider& rider = run_.rig.rider;
    const bool upper_arm = part == Part::leftArmA || part == Part::rightArmA;
    if (!contact.began && !upper_arm) return;
    if (distance(rider[Part::head].position(), rider[Part::torsoA].position()) > kLongestNeck) wound(Part::head, false);

    // Mines and portals count as ground, but there is nothing in them to hit.
    const Mark ground = mark_of(contact.other);
    if (upper_arm || !is_solid_ground(ground)) return;
    if (part == Part::head) {
        head_hits(ground, contact.speed);
    } else if (wounded_[part_torn_by(part)]) {
        run_.events.push_back(event::WoundStruck{part_torn_by(part)});
    } else if (part != Part::torsoA) {
        limb_hits(part, ground, contact.speed);
    } else if (is_explosion(ground)) {
        wound(Part::torsoA, true);
    }
}

void Crashes::head_hits(Mark ground, double speed) {
    head_blow_ = neck_watch_ > 0 ? std::max(head_blow_, speed) : speed;
    // This step's reading is the first: `follow_blows` comes next.
    neck_watch_ = 1 + kNeckWatchSteps;
    if (ground == Mark::saw || is_explosion(ground)) wound(Part::head, is_explosion(ground));
}

void Crashes::limb_hits(Part part, Mark ground, double speed) {
    const Part torn = part_torn_by(part);
    // A seated rider's feet scrape the ground without harm.
    const bool spared = (part == Part::leftLegB || part == Part::rightLegB) && run_.rig.seated();
    const bool overstrained = !spared && speed > kHarmlessBlow && strain_on(torn) > kBreakingStrain;
    if (overstrained || ground == Mark::saw || is_explosion(ground)) wound(torn, is_explosion(ground));
}

void Crashes::test_neck() {
    const double strain = strain_on(Part::head);
    if (strain > kThrowingStrain && !run_.state.dismounted) run_.dismount();
    if (head_blow_ > kFatalBlow || (head_blow_ > kHarmlessBlow && strain > kBreakingStrain)) wound(Part::head, false);
}

double Crashes::strain_on(Part part) const {
    return std::abs(run_.rig.rider.joints[part].reaction_force().x) *
           (part == Part::head ? kNeckMeasure : kLimbMeasure);
}

void Crashes::wound(Part part, bool by_blast) {
    if (std::exchange(wounded_[part], true)) return;
    run_.rig.rider.joints[part].remove();
    run_.events.push_back(event::Wounded{part, by_blast});
    run_.kill_rider();
}

void Crashes::listen_to_wheel(Wheel& wheel, event::Knocked::What what, bool Footing::*footing) {
    const double breaking_force = run_.rig.par.vehicle == Vehicle::monster ? kMonsterWheelBreaks : kWheelBreaks;
    wheel.body.on_impact([this, &wheel, what, footing, breaking_force](const physics::Impact& impact) {
        const Mark other = mark_of(impact.other);
        if (is_ground(other)) {
            run_.state.footing.*footing = true;
            knock(what, impact.force);
        }
        if (impact.force > breaking_force || other == Mark::bomb) run_.rig.lose_wheel(wheel);
    });
}

void Crashes::knock(event::Knocked::What what, double force) {
    if (force > kAudibleKnock) run_.events.push_back(event::Knocked{what, force});
}

}  // namespace kestrane::ride
