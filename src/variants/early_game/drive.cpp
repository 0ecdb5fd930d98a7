/*
 * Turns the run's throttle and lean into torques, motors and forces once a frame, and makes the
 * engine and road loops follow. Contacts arrive separately, through handlers set up in the
 * constructor: the finish goes to the callback, the rest to touch. Within tick, sound comes last
 * because it works with the pitch that throttle may just have raised.
 */
#include "variants/early_game/drive.h"

#include "platform/runtime/platform.h"
#include "shell/sounds.h"

namespace kestrane::variants::early {
namespace {

constexpr int kRoadChannel = 2, kMotorcycleChannel = 3, kAtvChannel = 12;

constexpr double kThrottleTorque = 24.5, kAtvTorque = 15.5, kAtvReverseTorque = -15;
constexpr double kHoldingTorque = 1, kBrakeTorque = 100;
/// Degrees a second.
constexpr double kFastestWheel = 2000;
constexpr double kLeanImpulse = 35, kHeadForce = 3;
constexpr double kBoostForce = 15;
constexpr int kBoostPushes = 25;

}  // namespace

Drive::Drive(Run& run, const std::function<void()>& on_finish) : run_(run) {
    const Vehicle& vehicle = run.vehicle;
    for (const physics::Body& part : {vehicle.body, vehicle.front.body, vehicle.rear.body, run.rider.torso}) {
        // on_finish is copied, since the handler outlives the constructor's argument.
        part.on_contact([this, on_finish](const physics::Contact& contact) {
            if (!contact.began) return;
            if (contact.other.tag().kind == kFinish) return on_finish();
            touch(contact.other);
        });
    }

    Audio& audio = run.game.platform.audio;
    audio.play(run.game.sounds.road, {.channel = kRoadChannel, .loop = true});
    if (vehicle.model == Model::motorcycle) {
        engine_channel_ = audio.play(run.game.sounds.gaz_sound[1], {.channel = kMotorcycleChannel, .loop = true});
    } else if (vehicle.model == Model::atv) {
        engine_channel_ = audio.play(run.game.sounds.gaz_sound[2], {.channel = kAtvChannel, .loop = true});
    }
}

Drive::~Drive() {
    // The loops run on the platform's audio, so they are stopped here, whatever the vehicle was.
    for (const int channel : {kRoadChannel, kMotorcycleChannel, kAtvChannel}) run_.game.platform.audio.stop(channel);
}

void Drive::touch(const physics::Body& object) {
    const int kind = object.tag().kind;
    if (kind == kBoost) {
        push_ = Vec2{0, -kBoostForce}.rotated(object.rotation());
        // A push that is skipped because the clock stands still counts toward the 25 all the same.
        const auto push = [this] {
            if (!run_.clock_stopped) run_.vehicle.body.apply_force(push_);
        };
        run_.scene.scope().every(2, push, kBoostPushes);
    }
    const bool is_weightless = run_.world.gravity() == Vec2{};
    // Only the kind of zone that changes the present state acts, so a second part touching the
    // same zone doesn't switch gravity back.
    if (kind == (is_weightless ? kNormalGravity : kLowGravity)) {
        console::print(is_weightless ? "GRoff" : "GRon");
        run_.world.set_gravity(is_weightless ? kGravity : Vec2{});
    }
}

void Drive::tick() {
    const Vehicle& vehicle = run_.vehicle;
    const bool has_control = vehicle.seated() && run_.menu == Menu::none;
    // Comes before throttle(), which can replace it in the same frame: coasting then sets a torque
    // of 0, braking 100. Without control the light hold of 1 stays.
    if (!has_control || !run_.Udar) {
        vehicle.rear.joint.set_motor(0, kHoldingTorque);
        vehicle.crank.set_motor_speed(0);
    }
    if (has_control) {
        throttle();
        lean();
    }
    sound();
}

void Drive::throttle() {
    const Vehicle& vehicle = run_.vehicle;
    const bool is_atv = vehicle.model == Model::atv;
    const auto turn_wheels = [&](double torque) {
        vehicle.rear.body.apply_torque(torque);
        if (is_atv) vehicle.front.body.apply_torque(torque);
    };

    if (run_.throttle > 0) {
        raise_pitch();
        if (vehicle.rear.body.angular_velocity() < kFastestWheel) turn_wheels(is_atv ? kAtvTorque : kThrottleTorque);
        // The crank turns faster as the vehicle does: 600 at rest, 1200 at a velocity of 300.
        return vehicle.crank.set_motor(vehicle.body.velocity().x * 2 + 600, 1);
    }
    vehicle.crank.set_motor_speed(0);
    // A negative throttle reverses the atv; for the others it brakes, with a motor that holds the
    // rear wheel at speed 0.
    if (run_.throttle < 0 && is_atv) {
        raise_pitch();
        return turn_wheels(kAtvReverseTorque);
    }
    vehicle.rear.joint.set_motor(0, run_.throttle < 0 ? kBrakeTorque : 0);
}

void Drive::lean() const {
    const Vehicle& vehicle = run_.vehicle;
    // A larger speedPOVOROT makes for a slower turn: with a lean of 1 and a value of 5 the impulse
    // is 7.
    vehicle.body.apply_angular_impulse(run_.lean * kLeanImpulse / vehicle.par.speedPOVOROT);
    if (vehicle.model != Model::atv) run_.rider.head.apply_force({run_.lean * kHeadForce, 0});
}

void Drive::raise_pitch() {
    if (!engine_channel_) return;
    run_.game.platform.audio.set_pitch(*engine_channel_, pitch_ += 0.05);
    // Speed lowers the cap: at 500 it is 2.0, or 1.7 for the atv. At 1200 it would be -0.1, and
    // std::clamp needs an upper bound no lower than its 0.1.
    const double cap =
        (run_.vehicle.model == Model::atv ? 3.2 : 3.5) - 0.003 * std::abs(run_.vehicle.body.velocity().x);
    pitch_ = std::clamp(pitch_, 0.1, std::max(cap, 0.1));
}

void Drive::sound() {
    Audio& audio = run_.game.platform.audio;
    audio.set_volume(kMotorcycleChannel, std::min(1.0, pitch_ * pitch_ / 4));
    // The atv raises its pitch in reverse too, so it idles only at 0, while braking counts as
    // idling for the others.
    const bool is_idling = run_.vehicle.model == Model::atv ? run_.throttle == 0 : run_.throttle < 1;
    if (engine_channel_ && is_idling) {
        audio.set_pitch(*engine_channel_, pitch_ -= 0.07);
        pitch_ = std::max(pitch_, 1.0);
    }
    // Taking the flag back means that a wheel must report the ground again before the next frame,
    // or the road goes silent.
    const bool is_rolling = std::exchange(run_.rolling, false);
    audio.set_volume(kRoadChannel, is_rolling ? std::min(1.0, std::abs(run_.vehicle.body.velocity().x) / 1200) : 0);
}

}  // namespace kestrane::variants::early
