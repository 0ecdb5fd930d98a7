/*
 * Gives the events of a ride their single sounds. `play_event_sounds` connects one visitor to the
 * ride, and `std::visit` picks the overload for each event that arrives. Knocks need the most
 * care: their part and force decide between a light knock, a crash, both or neither.
 */
#include "ride/sound/event_sounds.h"

#include <span>

#include "platform/runtime/platform.h"
#include "ride/ride.h"
#include "ride/sound/channels.h"
#include "shell/sounds.h"

namespace kestrane::ride {
namespace {

// Normal impulses, newton seconds.
constexpr double kHardKnock = 17;
constexpr double kLoudestSledKnock = 18;

/// A visitor of the simulation's events.
class EventSounds {
public:
    // Holds references only, so the ride's sounds, platform and rig must outlive the connection.
    explicit EventSounds(Ride& ride)
        : sounds_(ride.game.sounds), platform_(ride.game.platform), rig_(ride.simulation.rig()) {}

    void operator()(const event::StarTaken&) const { sounds_.play_event(sounds_.star_sound); }
    void operator()(const event::Exploded&) const { sounds_.play_event(one_of(sounds_.mina_sound)); }
    void operator()(const event::PortalUsed&) const { sounds_.play_event(sounds_.portal_sound); }
    void operator()(const event::Wounded&) const { sounds_.play_on(channel::kBlood, one_of(sounds_.blood_sound)); }
    void operator()(const event::WheelLost&) const { crash_on(channel::kRearWheel); }

    void operator()(const event::MineBlinked& blink) const {
        using enum event::MineBlinked::Beep;
        if (blink.beep != none) sounds_.play_event(blink.beep == last ? sounds_.min_sound_end : sounds_.min_sound);
    }

    void operator()(const event::Knocked& knock) const {
        using enum event::Knocked::What;
        // The monster's frame crashes at any force and skips the light knock.
        if (knock.what == monster_frame) return crash_on(channel::kKnock);
        // A sled's knock of 18 or more makes no sound at all: it is too strong for this line, and
        // the crash below is for the rear wheel.
        if (knock.what != sled || knock.force < kLoudestSledKnock) sounds_.play_on(channel::kKnock, sounds_.tuk);
        if (knock.force <= kHardKnock) return;

        // The front wheel's channel is taken by the light knock just above, so only the rear wheel is heard crashing.
        if (knock.what == rear_wheel && !rig_.chassis.rear.lost && !platform_.audio.is_playing(channel::kRearWheel)) {
            crash_on(channel::kRearWheel);
            // A pitch from 1 to 2 in steps of 0.1 makes repeated crashes differ.
            platform_.audio.set_pitch(channel::kRearWheel, platform_.random.between(10, 20) / 10.0);
        }
    }

    /// The other events are silent.
    void operator()(const auto&) const {}

private:
    // The list must not be empty, or the upper bound would be -1.
    Sound one_of(std::span<const Sound> choices) const {
        return choices[platform_.random.between(0, static_cast<int>(choices.size()) - 1)];
    }

    void crash_on(int on) const {
        // A segway has no crash sound, but its light knocks are still heard.
        if (rig_.par.vehicle == Vehicle::segway) return;
        sounds_.play_on(
            on, rig_.par.vehicle == Vehicle::bicycle ? one_of(sounds_.bum_wheel) : one_of(sounds_.bum_wheel_car));
    }

    Sounds& sounds_;
    Platform& platform_;
    const Rig& rig_;
};

}  // namespace

void play_event_sounds(Ride& ride) {
    // The visitor is copied into the handler, whose captures are const, so its overloads must be
    // const as well. An event type without an overload of its own falls to the silent one and
    // still compiles.
    ride.happened.connect(ride.scene.scope(),
                          [sounds = EventSounds(ride)](const Event& event) { std::visit(sounds, event); });
}

}  // namespace kestrane::ride
