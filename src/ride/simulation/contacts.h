// What the track's objects do when the rider or the vehicle touches them.
#pragma once

#include "ride/simulation/explosives.h"
#include "ride/simulation/portals.h"
#include "ride/simulation/run.h"

namespace kestrane::ride {

class Contacts {
public:
    /// Listens to the rider's parts, the frame and the wheels.
    explicit Contacts(Run& run);

    /// A burning mine works a gravity changer as a rider would. Both are indices of the track.
    void mover_meets_changer(int mover, int changer);

private:
    void rider_part_contact(const physics::Body& part, const physics::Body& other);
    void vehicle_contact(const physics::Body& body, const physics::Body& other);
    void touch(int object);
    void collect(int object);
    void change_gravity(const TrackObject& changer);
    void boost(const physics::Body& body, const TrackObject& booster, double force);
    void push(const physics::Body& body, double force, int times);

    Run& run_;
    Explosives explosives_;
    Portals portals_;
    bool lowGravityOn_ = false;
    /// The gravity to return to after a zone without any.
    Vec2 sav_gr_ = kNormalGravity;
    /// Where the latest boost or gravity changer pointed. It steers every push under way.
    Vec2 push_direction_;
};

}  // namespace kestrane::ride
