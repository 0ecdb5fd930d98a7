/*
 * Builds a vehicle's numbers from a table with one row per field and one column per vehicle, then
 * lets the frame's skin set a few flags on top. Wheel places and abilities are not stored but
 * worked out on each call, in a chain: the rear wheel decides whether there can be a front one,
 * the front wheel decides the suspension, and the suspension decides the engine. A change to one
 * link therefore reaches all that follow it.
 */
#include "ride/vehicles/vehicle.h"

#include <array>

namespace kestrane::ride {
namespace {

/// The monster is too tall to start where the others do.
constexpr double kMonsterLift = 30;

// Ties a member of `VehiclePar` to its nine values, so that one loop can fill every listed field.
// A field without a row keeps its default.
struct Row {
    double VehiclePar::*field;
    // In the order of the vehicle numbers: number 1 is at index 0.
    std::array<double, 9> by_vehicle;
};

// clang-format off
constexpr Row kNumbers[] = {
    //                               bicycle  motor.    ATV   sled  scooter segway  mini  hover. monster
    {&VehiclePar::WheelScale,       {  0.333,  0.333,  0.28, 0.333,  0.17,  0.25,  0.15, 0.333,  0.28}},
    {&VehiclePar::WheelRad,         {     18,     18,  15.5,    11,   9.5,  15.5,   7.6,  15.5,    43}},
    {&VehiclePar::WheelsdvigX,      {      0,      0,     4,    12,    14,    34,    13,    34,   -55}},
    {&VehiclePar::WheelsdvigXfront, {      0,      0,     0,     0,     5,     5,  -7.7,     5,   120}},
    {&VehiclePar::WheelsdvigY,      {      0,      0,     0,    85,    -4,     0,    10,     0,   -30}},
    {&VehiclePar::WheelMas,         {    0.8,   0.46,  0.66,   2.2,   1.4,   1.4,   5.6,   1.4,  0.16}},
    {&VehiclePar::ArmSelX,          {     23,     20,    15,    -2,    14,    14,     4,    20,    55}},
    {&VehiclePar::ArmSelY,          {     35,     34,    28,    20,    36,    36,    15,    32,    35}},
    {&VehiclePar::Torso_x,          {     17,     18,    18,    18,     6,     6,    19,     6,    -8}},
    {&VehiclePar::Torso_y,          {      2,      2,     2,     2,    -6,    -7,     8,    -5,    18}},
    {&VehiclePar::pedalX,           {      4,     17,    17,   -10,    10,    10,    17,    10,    17}},
    {&VehiclePar::pedalY,           {     18,   17.5,  17.5, -17.5,  17.5,  17.5,  17.5,  17.5,  17.5}},
    {&VehiclePar::cr_per_podX,      {   24.5,     20,    20,    20,    20,    20,     6,    20,     0}},
    {&VehiclePar::cr_per_podY,      {      6,     14,    14,    14,    14,    14,     4,    14,   -46}},
    {&VehiclePar::cr_zad_podX,      {     26,    -12,   -12,    26,    26,    26,   -12,    26,    10}},
    {&VehiclePar::cr_zad_podY,      {      6,     -8,    -8,     6,     6,     6,    -8,     6,   -46}},
    {&VehiclePar::pedalAlpha,       {      1,      0,     0,     0,     0,     0,     0,     0,     0}},
    {&VehiclePar::speed,            {      1,      1,     1,     1,   1.6,     1,     2,     1,     1}},
    {&VehiclePar::speedPOVOROT,     {    0.8,    1.1,   0.9,   9.8,  1.35,     2,   1.3,    15,   0.2}},
    {&VehiclePar::podveskaTolh,     {      5,      5,     5,     5,     5,     5,     4,     5,     5}},
    {&VehiclePar::radiusR,          {     10,     10,    10,    10,    10,    10,    10,    10,    20}},
    {&VehiclePar::podveskaHOD,      {     10,     14,    14,    24,    24,    24,    12,    24,    15}},
    {&VehiclePar::smoke_x,          {      0,    -81,  -151,     0,     0,     0,  -101,     0,  -142}},
    {&VehiclePar::smoke_y,          {      0,     50,    50,     0,     0,     0,    50,     0,   110}},
};
// clang-format on

void apply_skin(VehiclePar& par, std::string_view style) {
    // Skin numbers count per vehicle, so both must match: "s4" is electric on the mini bike but
    // not on the monster. `par.vehicle` has to be set by now.
    const auto wears = [&](Vehicle vehicle, std::string_view skin) { return par.vehicle == vehicle && style == skin; };
    par.no_gaz = wears(Vehicle::motorcycle, "s9") || wears(Vehicle::mini_bike, "s4") || wears(Vehicle::segway, "s7");
    // Takes in the electric skins, so `no_gaz` must be worked out first.
    par.no_podves =
        par.no_gaz || wears(Vehicle::monster, "s2") || wears(Vehicle::monster, "s3") || wears(Vehicle::monster, "s4");
    if (wears(Vehicle::bicycle, "s14")) par.podv_per_start = Vec2{0, 6};
}

}  // namespace

// The range is checked before the cast: 0, -1 and 10 all give the bicycle.
Vehicle vehicle_numbered(int number) {
    return number >= 1 && number <= number_of(Vehicle::monster) ? static_cast<Vehicle>(number) : Vehicle::bicycle;
}

// On a two-wheel drive `WheelsdvigX` moves both wheels the same way; on the others it draws them
// together. The ATV gets 35 + 4 + 0 = 39, the scooter 35 - 14 + 5 = 26.
std::optional<Vec2> VehiclePar::front_wheel() const {
    if (!rear_wheel() || vehicle == Vehicle::segway) return {};
    return Vec2{35 + (drives_both_wheels() ? WheelsdvigX : -WheelsdvigX) + WheelsdvigXfront, 23 - WheelsdvigY};
}

// Empty for the sled and the hoverboard, which rules out their front wheel too. The monster gets
// -36 - 55 + 0.5 = -90.5 across and 23 + 30 = 53 down.
std::optional<Vec2> VehiclePar::rear_wheel() const {
    if (vehicle == Vehicle::sled || vehicle == Vehicle::hoverboard) return {};
    return Vec2{-36 + WheelsdvigX + (drives_both_wheels() ? 0.5 : 0), 23 - WheelsdvigY};
}

// True for the bicycle, motorcycle, ATV, mini bike and monster.
bool VehiclePar::has_suspension() const {
    return front_wheel() && vehicle != Vehicle::scooter;
}

// Y grows downwards, so subtracting lifts.
Vec2 VehiclePar::frame_position(Vec2 start) const {
    return vehicle == Vehicle::monster ? start - Vec2{0, kMonsterLift} : start;
}

// The hoverboard borrows the segway's wheel number though it has no wheels itself.
VehiclePar vehicle_par(Vehicle vehicle, std::string_view frame_style) {
    VehiclePar par{.vehicle = vehicle,
                   .WheelSel = number_of(vehicle == Vehicle::hoverboard ? Vehicle::segway : vehicle)};
    // `at` throws for a vehicle outside the table instead of reading past the row.
    for (const Row& row : kNumbers) par.*row.field = row.by_vehicle.at(number_of(vehicle) - 1);
    apply_skin(par, frame_style);
    return par;
}

}  // namespace kestrane::ride
