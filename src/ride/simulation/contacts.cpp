/*
 * Turns touches between bodies into what happens in the run: prizes, boosts, explosions, portals,
 * lost wheels and changes of gravity. Rider and vehicle have separate handlers because the same
 * object can treat them differently; what is alike for both goes through `touch` and `collect`.
 * Only the beginning of a contact counts. Boosts are spread over later ticks through the run's
 * agenda.
 */
#include "ride/simulation/contacts.h"

namespace kestrane::ride {
namespace {

/// A boost pushes once a tick, this many times for each body that touches it.
constexpr int kPushes = 25;
/// A push is this share of the strengths below, in newtons.
constexpr double kPushShare = 0.5;
/// By vehicle.
constexpr double kVehicleBoost[] = {30, 24, 28.3, 84, 19, 22, 21, 10.5, 50.5};
// Each loose part gets a third of a newton, halved by `kPushShare`: about 0.17 a push.
constexpr double kLoosePartBoost = 1.0 / 3;

}  // namespace

// The callbacks keep `this`, so the object must stay in place while the bodies can report
// contacts. Of the vehicle, only the frame and the two wheels are listened to here.
Contacts::Contacts(Run& run) : run_(run), explosives_(run), portals_(run) {
    for (const physics::Body& part : run.rig.rider.bodies.values) {
        part.on_contact([this](const physics::Contact& contact) {
            if (contact.began) rider_part_contact(contact.self, contact.other);
        });
    }
    const Chassis& chassis = run.rig.chassis;
    for (const physics::Body& body : {chassis.frameBox, chassis.front.body, chassis.rear.body}) {
        body.on_contact([this](const physics::Contact& contact) {
            if (contact.began) vehicle_contact(contact.self, contact.other);
        });
    }
}

void Contacts::mover_meets_changer(int mover, int changer) {
    if (run_.track[mover].armed) change_gravity(run_.track[changer]);
}

void Contacts::rider_part_contact(const physics::Body& part, const physics::Body& other) {
    const int object = other.tag().index;
    switch (mark_of(other)) {
        case Mark::finish:
        case Mark::checkpoint:
        case Mark::zvezd: collect(object); break;
        case Mark::turbo:
            // While the rider is seated, the boost acts through the vehicle instead.
            if (!run_.rig.seated()) boost(part, run_.track[object], kLoosePartBoost);
            break;
        case Mark::bomb:
            if (explosives_.touch_bomb(object)) run_.rig.dismount();
            break;
        case Mark::portal: portals_.rider_touches(part, object); break;
        case Mark::gr_on:
        case Mark::gr_off:
        case Mark::grav:
        case Mark::min: touch(object); break;
        default: break;
    }
}

void Contacts::vehicle_contact(const physics::Body& body, const physics::Body& other) {
    Rig& rig = run_.rig;
    const int object = other.tag().index;
    switch (mark_of(other)) {
        case Mark::finish:
        case Mark::checkpoint:
        case Mark::zvezd:
            // An empty vehicle rolling over the flag or a star collects nothing, whereas the
            // rider's own parts collect even after a fall.
            if (rig.seated()) collect(object);
            break;
        case Mark::turbo:
            // Vehicle numbers start at 1. Number 4 has a strength of 84, which makes 25 pushes of
            // 42 on the frame, whichever body touched.
            boost(rig.chassis.frameBox, run_.track[object], kVehicleBoost[number_of(rig.par.vehicle) - 1]);
            break;
        case Mark::bomb: explosives_.touch_bomb(object); break;
        case Mark::portal: portals_.vehicle_touches(body, object); break;
        case Mark::saw:
            // Only a wheel is lost to a saw; when the frame touches it, neither comparison holds.
            for (Wheel* wheel : {&rig.chassis.front, &rig.chassis.rear}) {
                if (wheel->body == body) rig.lose_wheel(*wheel);
            }
            break;
        case Mark::gr_on:
        case Mark::gr_off:
        case Mark::grav:
        case Mark::min: touch(object); break;
        default: break;
    }
}

/// The objects that do not care what touches them.
void Contacts::touch(int object) {
    const TrackObject& touched = run_.track[object];
    if (touched.mark == Mark::min) explosives_.touch_mine(object);
    if (touched.mark == Mark::grav) change_gravity(touched);
    // Acts only when the state changes. `gr_off` brings back the gravity last set by a changer,
    // and does nothing unless `gr_on` came first.
    if (touched.mark == Mark::gr_on && !std::exchange(lowGravityOn_, true)) run_.world.set_gravity({});
    if (touched.mark == Mark::gr_off && std::exchange(lowGravityOn_, false)) run_.world.set_gravity(sav_gr_);
}

/// The finish flag, a checkpoint or a star.
void Contacts::collect(int object) {
    const TrackObject& prize = run_.track[object];
    // Several parts can touch a prize in the same tick; once its body is removed, the later
    // touches end here.
    if (!prize.body || !run_.state.can_score()) return;
    if (prize.mark == Mark::finish) return run_.finish_line();
    prize.body.remove();
    if (prize.mark == Mark::checkpoint) return run_.events.push_back(event::CheckpointLit{object});
    run_.events.push_back(event::StarTaken{object});
    // With three stars, the third brings the count to 3 and finishes the level without a flag. Its
    // own event is queued before that.
    if (++run_.state.starsTaken == run_.track.star_count()) run_.finish_line();
}

void Contacts::change_gravity(const TrackObject& changer) {
    // Boosts and gravity changes share this direction, and a push reads it when it runs, so pushes
    // still waiting follow the latest value.
    push_direction_ = pointing(changer.placement.rotation);
    sav_gr_ = push_direction_ * kGravity;
    run_.world.set_gravity(sav_gr_);
}

void Contacts::boost(const physics::Body& body, const TrackObject& booster, double force) {
    push_direction_ = pointing(booster.placement.rotation);
    push(body, force * kPushShare, kPushes);
}

void Contacts::push(const physics::Body& body, double force, int times) {
    if (times == 0) return;
    // Each push books the next one, so 25 pushes take the 25 ticks after the touch and wait
    // whenever the run does.
    run_.agenda.after(1, [this, body, force, times] {
        body.apply_force(push_direction_ * force);
        push(body, force, times - 1);
    });
}

}  // namespace kestrane::ride
