/*
 * Turns a proof into a key script and back, and rides it in a simulation. In the script keys
 * change only between waits, so each hold becomes the key changes that lead to it and one frames
 * line. Both riding functions step through kWaitBeforeStart ticks first, to match the wait that
 * opens the script. ride_proof stops when the run ends and reports how it went, while trace_proof
 * steps through the whole proof and reports where it came to rest.
 */
#include "levels/proof.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "ride/simulation/simulation.h"

namespace kestrane::levels {
namespace {

/// The keys of a fresh game.
constexpr std::string_view kThrottleKey = "up", kBrakeKey = "down", kBackKey = "left", kForwardKey = "right";

// Expects a value other than 0, which would come out as the brake; change in format_proof checks
// for that first.
std::string_view throttle_key(int throttle) {
    return throttle > 0 ? kThrottleKey : kBrakeKey;
}

std::string_view lean_key(int lean) {
    return lean > 0 ? kForwardKey : kBackKey;
}

}  // namespace

// Counts the holds alone, without the waits before and after them.
int Proof::ticks() const {
    int total = 0;
    for (const Hold& hold : holds) total += hold.ticks;
    return total;
}

std::string format_proof(const Proof& proof, std::string_view title, const Outcome& outcome) {
    std::string script = fmt::format("# {}: {} {:g} with these keys. Made by kestrane-levels solve.\n", title,
                                     outcome.finished ? "won in" : "not won;", outcome.result);
    script += fmt::format("frames {}\n", kWaitBeforeStart);
    Hold held{0, 0, 0};
    // Releases the old key before pressing the new one. Going from 1 to -1 writes "keyup up" and
    // then "keydown down"; the other way round, the keyup would set the throttle back to 0 when
    // parse_proof reads it.
    const auto change = [&script](int before, int after, auto key_of) {
        if (before == after) return;
        if (before != 0) script += fmt::format("keyup {}\n", key_of(before));
        if (after != 0) script += fmt::format("keydown {}\n", key_of(after));
    };
    for (const Hold& hold : proof.holds) {
        change(held.throttle, hold.throttle, throttle_key);
        change(held.lean, hold.lean, lean_key);
        script += fmt::format("frames {}\n", hold.ticks);
        held = hold;
    }
    // Lets go of what the last hold still pressed, so the closing wait is read back with no key
    // held.
    change(held.throttle, 0, throttle_key);
    change(held.lean, 0, lean_key);
    script += fmt::format("frames {}\n", kWaitAfterEnd);
    return script;
}

Proof parse_proof(std::string_view script) {
    Proof proof;
    std::istringstream in{std::string(script)};
    int throttle = 0, lean = 0;
    bool waited = false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word, value;
        if (!(words >> word) || word[0] == '#') continue;
        words >> value;
        if (word == "frames") {
            const int ticks = std::stoi(value);
            // The first frames line is the wait before the start, not a hold, and is dropped
            // whatever its number.
            if (!waited) {
                waited = true;
                continue;
            }
            if (throttle == 0 && lean == 0 && ticks == kWaitAfterEnd) break;
            // Key lines only change the state; a frames line turns it into a hold. "keydown up"
            // followed by "frames 30" gives {1, 0, 30}.
            proof.holds.push_back({throttle, lean, ticks});
        } else if (word == "keydown" || word == "keyup") {
            const int pressed = word == "keydown" ? 1 : 0;
            if (value == kThrottleKey)
                throttle = pressed;
            else if (value == kBrakeKey)
                throttle = -pressed;
            else if (value == kForwardKey)
                lean = pressed;
            else if (value == kBackKey)
                lean = -pressed;
            else
                throw std::invalid_argument("a proof presses only the ride's four keys");
        } else {
            throw std::invalid_argument("a proof holds only keys and frames: " + word);
        }
    }
    return proof;
}

Outcome ride_proof(const Level& level, const Proof& proof) {
    ride::Simulation run(level);
    // These ticks are not counted in outcome.ticks, and the path begins after them.
    for (int i = 0; i < kWaitBeforeStart; ++i) run.step();
    Outcome outcome;
    const auto note_place = [&] { outcome.path.push_back(run.rig().rider[ride::Part::torsoA].position()); };
    note_place();
    for (const Hold& hold : proof.holds) {
        for (int i = 0; i < hold.ticks; ++i) {
            run.set_throttle(hold.throttle);
            run.set_lean(hold.lean);
            run.step();
            // The start is noted already, so a run of 25 ticks has three places: at 0, 10 and 20.
            if (++outcome.ticks % kPathStep == 0) note_place();
            // Holds left over after the end are not ridden. If the holds run out first, the
            // outcome keeps its defaults: not finished, result 0.
            if (run.state().runEnded()) {
                outcome.finished = run.state().outcome == ride::Outcome::finished;
                outcome.result = outcome.finished ? run.result() : 0;
                return outcome;
            }
        }
    }
    return outcome;
}

}  // namespace kestrane::levels

namespace kestrane::levels {

TracePoint trace_proof(const Level& level, const Proof& proof) {
    ride::Simulation run(level);
    for (int i = 0; i < kWaitBeforeStart; ++i) run.step();
    for (const Hold& hold : proof.holds) {
        for (int i = 0; i < hold.ticks; ++i) {
            run.set_throttle(hold.throttle);
            run.set_lean(hold.lean);
            run.step();
        }
    }
    // Without a vehicle there is no chassis to ask, so the rider's torso stands in for it.
    const Vec2 at = (run.has_vehicle() ? run.rig().chassis.frameBox : run.rig().rider[ride::Part::torsoA]).position();
    return {at.x, at.y, run.state().starsTaken};
}

}  // namespace kestrane::levels
