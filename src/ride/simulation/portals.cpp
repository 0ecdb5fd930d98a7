/*
 * Moves a body that touched a portal entry, with everything jointed to it, to the exit. A touch
 * only queues work on the agenda, and `prt_act_` swallows further touches until the transfer runs.
 * For an empty vehicle the request itself is put off too, and `vehicle_trips_` tells it whether
 * the frame has gone through meanwhile.
 */
#include "ride/simulation/portals.h"

#include <algorithm>

namespace kestrane::ride {
namespace {

bool contains(const std::vector<physics::Body>& bodies, const physics::Body& body) {
    return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

/// Where a body comes out of a small pair, from the exit's centre.
Vec2 landing_offset(Vec2 from_entry, Vec2 exit_direction) {
    // The side of approach is lost: 10 left of the entry and 4 above it, with an exit facing (1,
    // 0), gives (10, 0).
    return {std::abs(from_entry.x) * exit_direction.x, std::abs(from_entry.y) * exit_direction.y};
}

}  // namespace

void Portals::rider_touches(const physics::Body& part, int entry) {
    request(part, entry);
}

void Portals::vehicle_touches(const physics::Body& body, int entry) {
    if (run_.rig.seated()) return request(body, entry);
    // An empty vehicle lets its rider go first. It must not go twice because two of its bodies touched.
    run_.agenda.after(1, [this, body, entry, trips = vehicle_trips_] {
        if (trips == vehicle_trips_) request(body, entry);
    });
}

void Portals::request(const physics::Body& body, int entry) {
    if (std::exchange(prt_act_, true)) return;
    run_.agenda.after(1, [this, body, entry] {
        prt_act_ = false;
        transfer(body, entry);
    });
}

void Portals::transfer(const physics::Body& body, int entry) {
    Rig& rig = run_.rig;
    // Must precede the search for jointed bodies, or a rider hanging on by the hands would still
    // count as joined to the vehicle.
    if (!rig.seated()) rig.let_go();
    const std::vector<physics::Body> travellers = body.jointed_bodies();
    const bool with_frame = contains(travellers, rig.chassis.frameBox);
    const bool with_torso = contains(travellers, rig.rider[Part::torsoA]);
    // A part that has come off the rider; it is neither turned nor offset at the exit.
    const bool severed = !with_torso && !contains(rig.chassis.bodies, body);

    const physics::Body& leader = with_frame ? rig.chassis.frameBox : with_torso ? rig.rider[Part::torsoA] : body;
    const Placement& exit = run_.track[entry + 1].placement;
    const Vec2 direction = Vec2{1, 0}.rotated(exit.rotation);
    const bool turns = run_.track[entry].small && !severed;

    Vec2 shift = exit.position - leader.position();
    if (turns) shift += landing_offset(leader.position() - run_.track[entry].placement.position, direction);
    for (const physics::Body& traveller : travellers) {
        traveller.set_position(traveller.position() + shift);
        // Speed is kept and direction replaced: (3, 4) leaves an exit of rotation 0 as (5, 0).
        if (turns) traveller.set_velocity(direction * traveller.velocity().length());
    }
    if (with_frame) ++vehicle_trips_;
    run_.events.push_back(event::PortalUsed{entry, with_torso});
}

}  // namespace kestrane::ride
