// The early game's five vehicles, and the joints that hold the rider on them.
#pragma once

#include <optional>
#include <vector>

#include "variants/early_game/rider.h"
#include "variants/early_game/setup.h"

namespace kestrane::variants::early {

/// Places are points from the body's centre.
struct ModelPar {
    /// Whose pictures and outline it has.
    int BoxSel;
    double WheelRad, WheelMas;
    Vec2 rear_wheel;
    std::optional<Vec2> front_wheel;
    Vec2 hands, pedal, front_mount, rear_mount;
    double speedPOVOROT;  ///< Divides the strength of a lean.
    double podveskaHOD;   ///< The suspension travels along (1, podveskaHOD).
};

class Vehicle {
public:
    struct Wheel {
        physics::Body body, mount;
        physics::Joint joint;
        Line strut;
        bool lost = false;
    };

    Vehicle(physics::World& world, const Setup& setup, const Group& layer, const Group& suspension, const Rider& rider);

    bool seated() const { return !hold_.empty(); }
    void throw_rider_off();
    /// Lays the suspension lines and the fork on the bodies.
    void draw() const;

    const Model model;
    const ModelPar& par;
    physics::Body body;
    Wheel front, rear;
    physics::Joint crank, dist;

private:
    void add_wheel(Wheel& wheel, Vec2 at, physics::Material material, const Image& picture);
    void add_mount(Wheel& wheel, Vec2 at, const Group& suspension, Color color);
    void seat(const Rider& rider);
    void hold(const physics::Body& on, Vec2 at, const physics::Body& part, Vec2 part_at, std::optional<double> length,
              physics::Spring spring = {});

    physics::World& world_;
    physics::Body pedal_;
    Image krulo_;
    std::vector<physics::Joint> hold_;
};

}  // namespace kestrane::variants::early
