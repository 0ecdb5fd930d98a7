/*
 * Sets up a run of the level, takes no step in it, and asks its physics world what overlaps the
 * vehicle and the rider where they stand. Marked objects are looked for first. Solid lines follow,
 * added to the same world one after another, so that a new contact can be traced to its line.
 * Wheels and other standing bodies may rest on a line beneath them, and any other contact with a
 * line is reported. Both passes write to one list of distinct phrases.
 */
#include "levels/clear_start.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <limits>

#include "ride/simulation/ground.h"
#include "ride/simulation/run.h"
#include "ride/simulation/simulation.h"

namespace kestrane::levels {
namespace {

using ride::Mark;

constexpr std::uint16_t kEverything = std::numeric_limits<std::uint16_t>::max();
/// Beyond the monster's length from the start, no line can reach the vehicle.
constexpr double kNearStart = 400;

// The phrase holds no position, so two stars touched at once become one entry in the list.
std::string name_of(Mark mark) {
    switch (mark) {
        case Mark::finish: return "the finish";
        case Mark::gr_on: return "a low-gravity zone";
        case Mark::gr_off: return "a gravity zone";
        case Mark::turbo: return "a boost";
        case Mark::bomb: return "a bomb";
        case Mark::zvezd: return "a star";
        case Mark::checkpoint: return "a checkpoint";
        case Mark::grav: return "a gravity changer";
        case Mark::saw: return "a saw";
        case Mark::min: return "a mine";
        case Mark::portal: return "a portal";
        case Mark::portal_exit: return "a portal's exit";
        case Mark::way: return "a way marker";
        default: return "something";
    }
}

/// What a vehicle stands on: its wheels, the sled's runners and the hoverboard's feeler.
std::vector<physics::Body> standing_bodies(const ride::Chassis& chassis) {
    std::vector<physics::Body> bodies = chassis.runners;
    for (const physics::Body& body : {chassis.front.body, chassis.rear.body, chassis.sens_skate}) {
        // A body that is not set is passed over, so a chassis may lack a wheel or the feeler.
        if (body) bodies.push_back(body);
    }
    return bodies;
}

/// Whether the line passes under the body, within 45 degrees of straight down from its centre.
bool lies_under(const LevelLine& line, Vec2 centre) {
    const Vec2 along = line.end - line.start;
    // The clamp keeps the nearest point on the segment, and the floor of 1e-9 prevents a division
    // by zero for a line of no length.
    const double t = std::clamp(((centre - line.start).x * along.x + (centre - line.start).y * along.y) /
                                    std::max(1e-9, along.x * along.x + along.y * along.y),
                                0.0, 1.0);
    const Vec2 down = line.start + along * t - centre;
    // y grows downwards. For a line from (0, 10) to (100, 10), a centre at (50, 0) gives down =
    // (0, 10) and passes, while (120, 0) gives (-20, 10) and fails.
    return down.y > 0 && std::abs(down.x) <= down.y;
}

void note(std::vector<std::string>& touched, const std::string& what) {
    if (std::find(touched.begin(), touched.end(), what) == touched.end()) touched.push_back(what);
}

}  // namespace

std::vector<std::string> start_contacts(const Level& level) {
    if (!level.start) return {};
    ride::Run run(level, ride::vehicle_par(ride::vehicle_of(level)), *level.start);
    // The vehicle goes before anything is measured, or its bodies would add contacts to a level
    // ridden without one.
    if (level.mode == LevelMode::no_vehicle) run.rig.remove_vehicle();
    const std::vector<physics::Body> standing = standing_bodies(run.rig.chassis);

    std::vector<std::string> touched;
    run.rig.for_each_body([&](const physics::Body& body) {
        for (const physics::Body& other : run.world.overlapping(body, kEverything)) {
            const Mark mark = ride::mark_of(other);
            if (mark != Mark::none && mark != Mark::line) note(touched, name_of(mark));
        }
    });

    // Each line near the start gets a body of its own, so that what touches it is known.
    const Box near = Box::around(*level.start, {2 * kNearStart, 2 * kNearStart});
    // A deque does not move its elements as it grows, and each Ground lives until the function
    // returns.
    std::deque<ride::Ground> lines;
    std::vector<physics::Body> seen;
    for (const LevelLine& line : level.track) {
        if (!ride::is_usable(line) || !Box::between(line.start, line.end).grown(line.thickness).overlaps(near))
            continue;
        lines.emplace_back(run.world, std::vector{line}).prepare_around(*level.start);
        std::vector<physics::Body> this_line;
        run.rig.for_each_body([&](const physics::Body& body) {
            for (const physics::Body& other : run.world.overlapping(body, kEverything)) {
                // Pieces of earlier lines are still in the world. Skipping those already seen
                // leaves the contacts of the current line.
                if (ride::mark_of(other) != Mark::line || std::ranges::find(seen, other) != seen.end()) continue;
                this_line.push_back(other);
                const bool stands = std::ranges::find(standing, body) != standing.end();
                if (!stands || !lies_under(line, body.position())) {
                    note(touched, fmt::format("the line from ({:g}, {:g}) to ({:g}, {:g})", line.start.x, line.start.y,
                                              line.end.x, line.end.y));
                }
            }
        });
        // Added only once the whole rig has been tested. Added sooner, a piece under a wheel would
        // be skipped when the rider's body touches it too.
        seen.insert(seen.end(), this_line.begin(), this_line.end());
    }
    return touched;
}

}  // namespace kestrane::levels
