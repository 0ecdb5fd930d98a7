// The prototype's motorbike, with its dangling chain and the rider who is only a picture.
#pragma once

#include "platform/display/group.h"
#include "platform/physics/world.h"
#include "platform/time/scope.h"

namespace kestrane::variants {

class Motobike {
public:
    Motobike(physics::World& world, Scope& scope, const Group& layer);

    /// 1 gas, -1 brake, 0 coast.
    int throttle = 0;
    /// Presses or releases the lean to one side, -1 or 1.
    void lean(int side, bool pressed);

    /// Once a frame, before the step.
    void drive() const;
    /// And after it.
    void draw() const;
    Vec2 position() const { return bike_.position(); }

private:
    physics::Body add_wheel(Vec2 at);
    physics::Body add_mount(Vec2 at);
    void add_chain(double x);
    void show_rider_frame(int frame) const;

    physics::World& world_;
    Scope& scope_;
    Group layer_;
    physics::Body bike_, front_wheel_;
    physics::Joint motor_;
    Image fork_, rider_sheet_;
    Group rider_;
    Transition rider_sequence_;
    int lean_ = 0;
};

}  // namespace kestrane::variants
