/*
 * Keeps the loops of the vehicle running for the whole ride and shapes them each frame by pitch
 * and volume alone, apart from a second engine loop that comes and goes with the throttle. A
 * humming vehicle follows its speed; one with a fuel engine follows the controls and then winds
 * down when it is not driven. Both work on `enginePitch_`, which carries over from frame to frame
 * and may differ from the pitch that is heard. Volumes are set last.
 */
#include "ride/sound/engine_sound.h"

#include "platform/runtime/platform.h"
#include "ride/ride.h"
#include "ride/sound/channels.h"
#include "shell/sounds.h"

namespace kestrane::ride {
namespace {

constexpr double kEngineVolume = 0.3, kRevVolume = 0.4, kReverseVolume = 0.45;
/// Points per second at which the rolling is at full volume.
constexpr double kLoudestRolling = 1200;

// Pitches are playback rates, and their steps are for one frame.
constexpr double kHighestPitch = 3;
constexpr double kPitchPerSpeed = 0.002, kPitchPerWheelSpin = 0.001;
constexpr double kLowestHum = 0.4, kHumRise = 0.005;
constexpr double kLowestThrottlePitch = 1.2, kThrottleCeiling = 2, kThrottleRise = 0.001;
constexpr double kReverseCeiling = 1.8, kReverseRise = 0.05;
constexpr double kMotorcycleFall = 0.02, kFall = 0.06;
/// The engine revs only when the wheel adds less than this to its pitch.
constexpr double kRevvingWheel = 0.25;

struct FuelEngine {
    std::span<const Sound> revs;
    Sound second_loop;
};

// Other vehicles get an empty `revs`, which keeps `update` from running the throttle code for
// them.
FuelEngine fuel_engine(const Sounds& sounds, Vehicle vehicle) {
    switch (vehicle) {
        case Vehicle::motorcycle: return {sounds.motorbike_gas, sounds.motorbike_idle};
        case Vehicle::atv: return {sounds.atv_gas, sounds.atv_idle};
        case Vehicle::mini_bike: return {sounds.mini_gas, sounds.mini_idle};
        case Vehicle::monster: return {sounds.m_gas, sounds.m_idle};
        default: return {};
    }
}

// A `no_gaz` skin hums like a hoverboard whatever the vehicle, but unlike the hoverboard itself it
// has no rolling loop.
bool hums(const VehiclePar& par) {
    return par.no_gaz || par.vehicle == Vehicle::hoverboard;
}

}  // namespace

EngineSound::EngineSound(Ride& ride) : ride_(ride), audio_(ride.game.platform.audio), par_(ride.simulation.rig().par) {
    if (ride.game.gWS.sounds && ride.simulation.has_vehicle()) start_loops();
}

EngineSound::~EngineSound() {
    // Stopped whether or not they were started. The rev is missing here because it does not loop.
    for (const int loop : {channel::kRolling, channel::kEngine, channel::kSecondEngine}) audio_.stop(loop);
}

void EngineSound::start_loops() {
    const Sounds& sounds = ride_.game.sounds;
    const auto start = [this](int on, Sound sound) {
        // Silent before it plays, so nothing is heard until `set_volumes` has run.
        audio_.set_volume(on, 0);
        audio_.play(sound, {.channel = on, .loop = true});
    };
    if (!par_.no_gaz) start(channel::kRolling, par_.vehicle == Vehicle::sled ? sounds.ride_sound : sounds.road);
    // Tested before the engine, so a humming vehicle leaves `revs_` empty and only `follow_speed`
    // sets its pitch.
    if (hums(par_)) {
        start(channel::kEngine, sounds.gaz_sound[number_of(Vehicle::hoverboard) - 1]);
    } else if (par_.has_engine()) {
        start(channel::kEngine, sounds.gaz_sound[number_of(par_.vehicle) - 1]);
        const FuelEngine engine = fuel_engine(sounds, par_.vehicle);
        revs_ = engine.revs;
        second_loop_ = engine.second_loop;
    }
}

void EngineSound::update() {
    if (!ride_.game.gWS.sounds) return;
    if (hums(par_)) follow_speed();
    if (!revs_.empty()) {
        follow_controls();
        wind_down();
    }
    set_volumes();
}

/// The hum climbs slowly with the speed, and drops with it at once.
void EngineSound::follow_speed() {
    const Vec2 velocity = ride_.simulation.rig().chassis.frameBox.velocity();
    const double target = std::max(kLowestHum, std::max(std::abs(velocity.x), std::abs(velocity.y)) * kPitchPerSpeed);
    // At 500 points per second the target is 1, which takes 120 frames from 0.4. A lower target
    // wins the minimum at once.
    enginePitch_ = std::min(enginePitch_ + kHumRise, target);
    audio_.set_pitch(channel::kEngine, std::min(enginePitch_, kHighestPitch));
}

void EngineSound::follow_controls() {
    // A rider who has come off counts as a closed throttle. Braking without drive on both wheels
    // matches none of the cases below, so the second loop stays as it was while `wind_down` lowers
    // the pitch.
    const int throttle = ride_.simulation.rig().seated() ? ride_.state().throttleInput : 0;
    if (throttle > 0) accelerate();
    if (throttle < 0 && par_.drives_both_wheels()) reverse();
    if (throttle == 0) close_throttle();
}

double EngineSound::wheel_pitch() const {
    return std::abs(ride_.simulation.rig().chassis.rear.pivot.speed()) * kPitchPerWheelSpin;
}

void EngineSound::accelerate() {
    const double speed = std::abs(ride_.simulation.rig().chassis.frameBox.velocity().x);
    // The engine's own share sinks with speed while the wheel's share grows. At 300 points per
    // second it is at most 1.4, and a wheel spin of 900 adds 0.9, which makes 2.3. Above 1000 it
    // goes below 0; only the pitch that is heard is clamped.
    enginePitch_ = std::min(enginePitch_ + kThrottleRise, kThrottleCeiling - speed * kPitchPerSpeed);
    // The mini bike's little wheels spin too fast to be heard in its engine.
    const double wanted = enginePitch_ + (par_.vehicle == Vehicle::mini_bike ? 0 : wheel_pitch());
    const double pitch = std::clamp(wanted, kLowestThrottlePitch, kHighestPitch);
    audio_.set_pitch(channel::kEngine, pitch);
    // Only the frame that opens the throttle may play a rev, and only if the rear wheel spins at
    // less than 250.
    if (!play_gas_) open_throttle(pitch < kThrottleCeiling && wheel_pitch() < kRevvingWheel);
}

void EngineSound::reverse() {
    // From 1 it takes 16 frames to reach the ceiling.
    enginePitch_ = std::min(enginePitch_ + kReverseRise, kReverseCeiling);
    audio_.set_pitch(channel::kEngine, std::min(enginePitch_ + wheel_pitch(), kHighestPitch));
    // Later frames of the same opening return here, so the fade is not begun anew each time.
    if (play_gas_) return;
    open_throttle(true);
    audio_.fade(channel::kSecondEngine, kReverseVolume, 300);
}

// Needs a filled `revs_`, which `update` checks first. The second loop starts at volume 0, and
// only `reverse` fades it in.
void EngineSound::open_throttle(bool with_rev) {
    play_gas_ = true;
    const int rev = ride_.game.platform.random.between(0, static_cast<int>(revs_.size()) - 1);
    if (with_rev) audio_.play(revs_[rev], {.channel = channel::kRev});
    if (audio_.play(second_loop_, {.channel = channel::kSecondEngine, .loop = true})) {
        audio_.set_volume(channel::kSecondEngine, 0);
    }
}

void EngineSound::close_throttle() {
    // The exchange lets the fade start once for each opening, though this is called on every frame
    // without throttle.
    if (std::exchange(play_gas_, false)) audio_.fade_out(channel::kSecondEngine, 10);
}

/// The pitch is heard before it is raised back to 1, so an idling engine runs a little low.
void EngineSound::wind_down() {
    const int throttle = ride_.state().throttleInput;
    // These are the cases in which `accelerate` or `reverse` has already set the pitch in this
    // frame.
    if (throttle > 0 || (throttle < 0 && par_.drives_both_wheels())) return;
    enginePitch_ -= par_.vehicle == Vehicle::motorcycle ? kMotorcycleFall : kFall;
    // An idling engine is heard at 0.94, a motorcycle at 0.98. After a fast ride `enginePitch_`
    // can be far lower, for example -0.4 at 1200 points per second, so the first frame is held at
    // 0.4 before the value returns to 1.
    audio_.set_pitch(channel::kEngine, std::max(enginePitch_, kLowestHum));
    enginePitch_ = std::max(enginePitch_, 1.0);
}

void EngineSound::set_volumes() const {
    const bool paused = ride_.menu() == Menu::pause;
    // Any menu silences the engine, while the rev and the rolling fall silent only in the pause.
    audio_.set_volume(channel::kEngine, ride_.menu() == Menu::none ? kEngineVolume : 0);
    audio_.set_volume(channel::kRev, paused ? 0 : kRevVolume);
    if (paused) audio_.set_volume(channel::kSecondEngine, 0);

    const bool rolling = !paused && ride_.state().g_start && ride_.state().footing.any();
    const double speed = std::abs(ride_.simulation.rig().chassis.frameBox.velocity().x);
    audio_.set_volume(channel::kRolling, rolling ? speed / kLoudestRolling : 0);
}

}  // namespace kestrane::ride
