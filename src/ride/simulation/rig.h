// A rider on a vehicle in a physics world.
#pragma once

#include <array>

#include "ride/simulation/chassis.h"
#include "ride/simulation/rider.h"
#include "ride/vehicles/pose.h"

namespace kestrane::ride {

class Rig {
public:
    /// The rider is pinned on half standing: the first steps pull him into the riding pose.
    Rig(physics::World& world, const VehiclePar& vehicle, Vec2 start);

    const VehiclePar par;
    Rider rider;
    Chassis chassis;

    bool seated() const { return static_cast<bool>(torsoAPivot_); }
    /// Frees feet and seat; the rider hangs on by the hands.
    void unseat();
    void let_go();
    /// Both of the above.
    void dismount();
    /// For a level without a vehicle: dismounts, and takes the vehicle out of the simulation.
    void remove_vehicle();

    void lose_wheel(Wheel& wheel);
    /// Tears off a front wheel that has been dragged far out of its fork.
    void check_front_fork();

    Pose pose() const;
    /// Teleports frame, wheels and rider, and what hangs on the frame. Velocities and the wheels' turn stay.
    void place(const Pose& pose);

    template <class Action>
    void for_each_body(Action action) const {
        for (const physics::Body& body : rider.bodies.values) action(body);
        for (const physics::Body& body : chassis.bodies) action(body);
    }

private:
    void seat_rider(physics::World& world);

    std::array<physics::Joint, 2> feet_, hands_;
    physics::Joint torsoAPivotP_;  ///< the seat
    physics::Joint torsoAPivot_;   ///< the spring that keeps the torso up
};

}  // namespace kestrane::ride
