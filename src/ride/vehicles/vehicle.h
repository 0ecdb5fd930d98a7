// The nine vehicles, and the numbers that give each its character.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/geometry.h"

namespace kestrane::ride {

/// The values are the vehicle numbers of files, keys and picture names.
enum class Vehicle { bicycle = 1, motorcycle, atv, sled, scooter, segway, mini_bike, hoverboard, monster };

/// Any number but 1 to 9 is the bicycle.
Vehicle vehicle_numbered(int number);

constexpr int number_of(Vehicle vehicle) {
    return static_cast<int>(vehicle);
}

/// Frame pictures are drawn at this scale.
inline constexpr double kFrameScale = 0.333;
inline constexpr double kPedalBarLength = 24;

/// Lengths are points from the frame's centre. A change to any number here changes every medal time.
struct VehiclePar {
    Vehicle vehicle = Vehicle::bicycle;
    int WheelSel = 1;       ///< whose wheel pictures it uses
    double WheelScale = 1;  ///< of the wheel pictures
    double WheelRad = 0;
    double WheelsdvigX = 0, WheelsdvigXfront = 0, WheelsdvigY = 0;  ///< wheel shifts: see `rear_wheel`
    double WheelMas = 0;                                            ///< the rear wheel's density
    double ArmSelX = 0, ArmSelY = 0;                                ///< the forearms: right and up
    double Torso_x = 0, Torso_y = 0;                                ///< the torso's shift: left and down
    double pedalX = 0, pedalY = 0;                                  ///< the pedal bar: left and down
    double cr_per_podX = 0, cr_per_podY = 0;                        ///< the front mount: right and up
    double cr_zad_podX = 0, cr_zad_podY = 0;                        ///< the rear mount: right and up
    double pedalAlpha = 0;
    double speed = 1;                 ///< scales the wheel spin at which the throttle gives out
    double speedPOVOROT = 1;          ///< divides the strength of a lean
    double podveskaTolh = 5;          ///< the width of line-drawn suspension bars and the height of the pedal bar
    double radiusR = 10;              ///< of the mounts' bodies
    double podveskaHOD = 10;          ///< the suspension travels along (1, podveskaHOD)
    double smoke_x = 0, smoke_y = 0;  ///< the exhaust, in the frame picture's pixels

    // These follow from the frame's skin.
    bool no_gaz = false;     ///< electric: it hums and does not smoke
    bool no_podves = false;  ///< shows no suspension bars
    /// Where the front bar starts, in the frame picture's pixels, if not at the front mount.
    std::optional<Vec2> podv_per_start;

    std::optional<Vec2> front_wheel() const;
    std::optional<Vec2> rear_wheel() const;
    Vec2 front_mount() const { return {cr_per_podX, -cr_per_podY}; }
    Vec2 rear_mount() const { return {cr_zad_podX, -cr_zad_podY}; }
    Vec2 pedal_bar() const { return {-pedalX, pedalY}; }
    Vec2 exhaust() const { return Vec2{smoke_x, smoke_y} * kFrameScale; }

    /// Two mounts and a sprung front wheel.
    bool has_suspension() const;
    /// The ATV and the monster, which also drive backwards.
    bool drives_both_wheels() const { return vehicle == Vehicle::atv || vehicle == Vehicle::monster; }
    /// Built with a fuel engine, whatever the skin.
    bool has_engine() const { return has_suspension() && vehicle != Vehicle::bicycle; }
    /// Where the frame's centre goes for a start marker or a checkpoint.
    Vec2 frame_position(Vec2 start) const;
};

/// `frame_style` is a frame number, or "s" and a skin number.
VehiclePar vehicle_par(Vehicle vehicle, std::string_view frame_style = {});

}  // namespace kestrane::ride
