#include "ride/simulation/explosives.h"

namespace kestrane::ride {
namespace {

constexpr double kBlastRadius = 55;
constexpr physics::Material kBlastMaterial{.density = 100, .friction = 0.8, .bounce = 0.1};
/// Points per second, outward. The blast's body only shoves things out of its way; this makes them fly.
constexpr double kBlastKick = 260;
/// Ticks from a blast to the explosion of a bomb or mine that it reaches.
constexpr int kChainDelay = 12;

using Beep = event::MineBlinked::Beep;

struct FuseStep {
    int tick;
    bool lit;
    Beep beep;
};
constexpr FuseStep kFuse[] = {{1, true, Beep::tick}, {37, false, Beep::tick}, {67, true, Beep::last}};
/// After the last step the mine flickers until it explodes.
constexpr int kFlickerTicks = 6;
constexpr int kFuseTicks = 139;

}  // namespace

bool Explosives::touch_bomb(int bomb) {
    return !bombBusy_ && explode(bomb);
}

void Explosives::touch_mine(int mine) {
    if (std::exchange(run_.track[mine].armed, true)) return;
    const auto blink = [this, mine](FuseStep step) {
        run_.agenda.after(step.tick, [this, mine, step] {
            if (!run_.track[mine].exploded) run_.events.push_back(event::MineBlinked{mine, step.lit, step.beep});
        });
    };
    for (const FuseStep& step : kFuse) blink(step);
    for (FuseStep step = std::end(kFuse)[-1]; step.tick + kFlickerTicks < kFuseTicks;) {
        step = {step.tick + kFlickerTicks, !step.lit, Beep::none};
        blink(step);
    }
    run_.agenda.after(kFuseTicks, [this, mine] { explode(mine); });
}

bool Explosives::explode(int object) {
    if (std::exchange(run_.track[object].exploded, true)) return false;
    bombBusy_ = true;
    run_.events.push_back(event::Exploded{object});
    run_.agenda.after(1, [this, object] {
        add_blast(run_.track[object].placement.position);
        run_.track[object].body.remove();
        bombBusy_ = false;
    });
    return true;
}

/// A very heavy disc that exists for one step.
void Explosives::add_blast(Vec2 position) {
    const physics::Body blast = run_.world.add_body({.position = position, .tag = tag_for(Mark::blast)},
                                                    {physics::Circle{kBlastRadius}, kBlastMaterial});
    blast.on_contact([this, position](const physics::Contact& contact) {
        if (!contact.began) return;
        const physics::Body& other = contact.other;
        if (mark_of(other) == Mark::bomb || mark_of(other) == Mark::min) {
            run_.agenda.after(kChainDelay, [this, object = other.tag().index] { explode(object); });
        } else if (mark_of(other) == Mark::none) {
            other.set_velocity(other.velocity() + (other.position() - position).normalised() * kBlastKick);
        }
    });
    run_.agenda.after(1, [blast] { blast.remove(); });
}

}  // namespace kestrane::ride
