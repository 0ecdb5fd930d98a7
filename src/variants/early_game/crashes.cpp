/*
 * Turns the contacts and impacts of rider and vehicle into lost wheels, explosions, torn limbs and
 * the end of the ride. The constructor hooks up the handlers. A breaking wheel is only detached by
 * its handler; wheel_loss_step plays the bang and throws the rider off on a later control tick.
 * Falls and lost wheels both lead to unseat, which brings up the restart hint and slow motion. Run
 * carries the results to the rest of the game, such as rolling, Udar and clock_stopped, which
 * Drive reads.
 */
#include "variants/early_game/crashes.h"

#include "platform/runtime/platform.h"
#include "shell/sounds.h"

namespace kestrane::variants::early {
namespace {

using physics::Body;
using physics::Contact;

/// Degrees a second at which a joint tears.
constexpr double kTearingSpeed = 700;
// Impact forces.
constexpr double kKnockFrom = 10, kKnockUpTo = 18, kBangFrom = 17, kWheelBreaksAt = 27, kAtvBreaksAt = 100;

constexpr double kSlowMotionStep = 0.005;
// A drop is removed after growth plus linger: 450 + 500 = 950 ms at a wound, 450 + 200 = 650 ms at
// the neck.
constexpr double kBloodDelayMs = 10, kDropGrowthMs = 450, kWoundLingerMs = 500, kNeckLingerMs = 200;
constexpr int kWoundDrops = 5, kNeckDrops = 10, kNeckRounds = 150;

// A joint that is gone can't tear again. Speed counts in both directions and must exceed the
// limit: -701 tears, 700 does not. A bomb needs no speed.
bool tears(const physics::Joint& joint, const Body& other) {
    return joint && (std::abs(joint.speed()) > kTearingSpeed || other.tag().kind == kBomb);
}

Sound bang_of(Model model, const Sounds& sounds) {
    if (model == Model::unicycle) return {};
    return model == Model::bicycle ? sounds.bum_wheel[0] : sounds.bum_wheel_car[0];
}

}  // namespace

Crashes::Crashes(Run& run) : run_(run) {
    const Rider& rider = run.rider;
    Vehicle& vehicle = run.vehicle;
    for (const Body& part : {rider.head, rider.neck, rider.torso, rider.back.upper_arm, rider.front.upper_arm}) {
        part.on_contact([this](const Contact& contact) {
            if (contact.began) on_trunk_contact(contact.other);
        });
    }
    // The third body is where the blood appears: a forearm that hits the ground can free the
    // shoulder, and the drops then start at the upper arm.
    for (const Rider::Side* side : {&rider.back, &rider.front}) {
        watch_limb(side->thigh, side->hip, side->thigh);
        watch_limb(side->forearm, side->shoulder, side->upper_arm);
    }
    for (const Body& part : {vehicle.body, vehicle.front.body, vehicle.rear.body}) {
        part.on_contact([this](const Contact& contact) {
            if (contact.began) explode_if_bomb(contact.other);
        });
    }
    for (Vehicle::Wheel* wheel : {&vehicle.front, &vehicle.rear}) {
        wheel->body.on_impact([this, wheel](const physics::Impact& impact) { on_wheel_impact(*wheel, impact); });
    }
    vehicle.body.on_impact([this, &vehicle](const physics::Impact& impact) {
        if (vehicle.model == Model::atv && impact.force > kAtvBreaksAt) lose(vehicle.front);
    });
}

void Crashes::wheel_loss_step() {
    Vehicle& vehicle = run_.vehicle;
    // The flag is set only once a wheel is lost, so the steps below run a single time, even if the
    // second wheel follows later.
    if (!(vehicle.front.lost || vehicle.rear.lost) || std::exchange(wheel_loss_handled_, true)) return;
    run_.game.platform.audio.play(bang_of(vehicle.model, run_.game.sounds), {.channel = 6});
    // After a crash or the finish the clock has already stopped, and a wheel lost then leaves the
    // rider as he is.
    if (!run_.clock_stopped) unseat();
    vehicle.dist.remove();
}

void Crashes::watch_limb(const Body& limb, const physics::Joint& joint, const Body& spot) {
    limb.on_contact([this, joint, spot](const Contact& contact) {
        if (!contact.began) return;
        explode_if_bomb(contact.other);
        if (!is_ground(contact.other) || !run_.has_settled() || bleeding_) return;
        const auto spurt = [this, spot] { bleed(spot, kWoundDrops, kWoundLingerMs); };
        if (tears(joint, contact.other)) {
            joint.remove();
            run_.game.platform.audio.play(run_.game.sounds.blood_sound[0], {.channel = 8});
            run_.scene.scope().after(kBloodDelayMs, spurt);
        }
        // A limb without its joint bleeds again at later ground contacts, once the last bleeding
        // is over.
        if (!joint) run_.scene.scope().after(kBloodDelayMs, spurt);
    });
}

void Crashes::on_trunk_contact(const Body& other) {
    explode_if_bomb(other);
    if (!is_ground(other) || !run_.has_settled()) return;
    if (!run_.crashed) {
        // Has to come before crash(), which throws the rider off.
        if (run_.vehicle.seated()) run_.throttle = 0;
        crash();
    }
    // Tested after the crash too, so a later and harder bump can still take the head off.
    if (!bleeding_ && tears(run_.rider.neck_joint, other)) behead();
}

void Crashes::on_wheel_impact(Vehicle::Wheel& wheel, const physics::Impact& impact) {
    Platform& platform = run_.game.platform;
    if (is_ground(impact.other)) {
        run_.rolling = true;
        // The two ranges overlap: a force of 12 gives the knock, 17.5 both sounds and 20 only the
        // bang.
        if (impact.force > kKnockFrom && impact.force < kKnockUpTo)
            platform.audio.play(run_.game.sounds.tuk, {.channel = 4});
        if (impact.force > kBangFrom) {
            const bool is_front = &wheel == &run_.vehicle.front;
            const int channel = run_.vehicle.model == Model::bicycle ? (is_front ? 4 : 6) : (is_front ? 10 : 11);
            if (platform.audio.play(bang_of(run_.vehicle.model, run_.game.sounds), {.channel = channel})) {
                platform.audio.set_pitch(channel, platform.random.between(10, 16) / 10.0);
            }
        }
    }
    // Applies to whatever the wheel hits, not just ground. A force of exactly 27 still holds.
    if (impact.force > kWheelBreaksAt) lose(wheel);
}

void Crashes::lose(Vehicle::Wheel& wheel) {
    if (std::exchange(wheel.lost, true)) return;
    wheel.joint.remove();
    offer_restart();
    // A wheel lost within the first ten ticks doesn't set Udar, and a value already set stays.
    run_.Udar |= run_.timAd > 10;
}

void Crashes::explode_if_bomb(const Body& other) {
    // The flag is touched only for a bomb. Until the timer below clears it, 20 ms later, other
    // parts that hit a bomb set off nothing more.
    if (other.tag().kind != kBomb || std::exchange(exploding_, true)) return;
    const Image bomb = run_.bombs[other.tag().index];
    const Image blast = run_.figure->add_image("explosion.png", bomb->position);
    Audio& audio = run_.game.platform.audio;
    audio.set_volume(2, 1);
    audio.set_volume(3, 1);
    audio.play(run_.game.sounds.mina_sound[0], {.channel = audio.free_channel(channel::kFirstEvent)});
    crash();
    run_.scene.scope().after(20, [this, bomb, blast] {
        bomb->remove();
        blast->remove();
        exploding_ = false;
    });
}

void Crashes::crash() {
    // The stopped clock also silences Drive's boost pushes and keeps wheel_loss_step from
    // unseating the rider again.
    run_.clock_stopped = run_.crashed = true;
    unseat();
}

void Crashes::unseat() {
    run_.vehicle.throw_rider_off();
    offer_restart();
    if (run_.setup.settings.slowmotion) run_.world.set_time_step(kSlowMotionStep);
}

void Crashes::offer_restart() {
    // An alpha above 0 means that the hint is already fading in or shown, so the fade isn't
    // started anew.
    if (run_.menu == Menu::none && run_.tapRestart->alpha == 0) {
        run_.scene.scope().tween(run_.tapRestart, {.time = 800, .alpha = 1});
    }
}

void Crashes::behead() {
    run_.rider.neck_joint.remove();
    run_.scene.scope().after(kBloodDelayMs, [this] {
        run_.game.platform.audio.play(run_.game.sounds.blood_sound[0], {.channel = 7});
        bleed(run_.rider.head, kWoundDrops, kWoundLingerMs);
    });
    // 150 rounds of 10 drops take about 15 seconds. Later rounds ask for 0 drops, but bleed still
    // sets bleeding_, and no new drop clears it, so the limbs then stay on.
    run_.scene.scope().every(100, [this] {
        const bool has_blood_left = neck_rounds_ < kNeckRounds;
        neck_rounds_ += has_blood_left;
        bleed(run_.rider.neck, has_blood_left ? kNeckDrops : 0, kNeckLingerMs);
    });
}

// Gives each drop a picture and a small body that it is tied to. The first drop to finish growing,
// after 450 ms, clears bleeding_ while the drops are still visible.
void Crashes::bleed(const Body& spot, int drops, double linger_ms) {
    bleeding_ = true;
    Random& random = run_.game.platform.random;
    for (int i = 0; i < drops; ++i) {
        const double radius = random.between(1, 3) / 2.0;
        const Color red{random.between(150, 255) / 255.0, random.between(30, 50) / 255.0, 0};
        const Shape drop = run_.figure->add_circle(spot.position(), radius, red);
        const Body body = run_.world.add_body({.position = spot.position(), .fixed_rotation = true},
                                              {physics::Circle{radius}, {0.01, 0, 0.2}, {2, 1}});
        body.tie(drop);
        body.apply_impulse({random.between(1, 10) / 1e5, random.between(1, 10) / -1e5});
        run_.scene.scope().tween(drop,
                                 {.time = kDropGrowthMs, .scale = 2, .on_complete = [this] { bleeding_ = false; }});
        run_.scene.scope().after(kDropGrowthMs + linger_ms, [drop] { drop->remove(); });
    }
}

}  // namespace kestrane::variants::early
