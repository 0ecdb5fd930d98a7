/*
 * Draws a vehicle from its wheels, struts, frame and pedal, or its frame or wheel alone. A table
 * gives each vehicle's layout, and layout_of() adapts a copy of it to frames that need other
 * places. draw_vehicle() then adds the parts from back to front. The single-part figures use the
 * same pictures, but centre and scale them for themselves.
 */
#include "collection/cards/vehicle_cards.h"

#include <fmt/format.h>

#include "collection/cards/placement.h"
#include "ride/figure/skin_rules.h"

namespace kestrane::collection {
namespace {

using ride::Vehicle;

constexpr Vec2 kStrutSize{4, 35}, kPedalSize{18, 4};
constexpr double kBarScale = 0.7;
constexpr double kBarCorner = 2;

// A strut or pedal; the scale has two axes so that a bar can be thinned and shortened separately.
// The 4 by 35 strut is 2.8 by 24.5 at the default, and 2 by 10.5 at {0.5, 0.3}.
struct Bar {
    Vec2 at;
    double rotation;
    Vec2 scale{kBarScale, kBarScale};
};

// An empty optional means that the vehicle has no such part, and the drawing skips it. wheel_scale
// matters only where a wheel is set.
struct VehicleLayout {
    double wheel_scale = 0;
    std::optional<Vec2> rear_wheel, front_wheel;
    std::optional<Bar> front_strut, rear_strut, pedal;
    Placement frame{{}, 0, 0.2, {0.5, 0.6}};
    bool wheels_over_frame = false;
    /// Enlarges the whole figure, so that a small vehicle fills its card too.
    double zoom = 1;
};

// Rows are found by the vehicle's number less 1, so their order must follow the numbering.
constexpr VehicleLayout kLayouts[kVehicleCount] = {
    // Bicycle
    {.wheel_scale = 0.2,
     .rear_wheel = Vec2{-21.5, 10},
     .front_wheel = Vec2{20.5, 10},
     .front_strut = Bar{{17.5, 0}, -18},
     .pedal = Bar{{-3, 7}, 0}},
    // Motorcycle
    {.wheel_scale = 0.2,
     .rear_wheel = Vec2{-21.5, 10},
     .front_wheel = Vec2{20.5, 10},
     .front_strut = Bar{{15.5, -2}, -22},
     .rear_strut = Bar{{-11, 3}, 58}},
    // ATV
    {.wheel_scale = 0.16,
     .rear_wheel = Vec2{-19, 9.5},
     .front_wheel = Vec2{23, 9.5},
     .front_strut = Bar{{18, -2}, -18},
     .rear_strut = Bar{{-8, 2}, 58},
     .wheels_over_frame = true},
    // Sled
    {.frame = {{-6, 2}, 0, 0.2, {0.5, 0.4}}, .zoom = 1.4},
    // Scooter
    {.wheel_scale = 0.1, .rear_wheel = Vec2{-13, 12}, .front_wheel = Vec2{15.5, 12}, .zoom = 1.35},
    // Segway
    {.wheel_scale = 0.18, .front_wheel = Vec2{-1, 10}, .wheels_over_frame = true, .zoom = 1.35},
    // Mini bike
    {.wheel_scale = 0.08,
     .rear_wheel = Vec2{-13, 3},
     .front_wheel = Vec2{8, 3},
     .front_strut = Bar{{6.5, -2}, -18, {0.5, 0.3}},
     .rear_strut = Bar{{-7.5, 0.5}, 66, {0.5, 0.35}},
     .zoom = 1.65},
    // Hoverboard
    {.frame = {{0, -4}, 0, 0.2, {0.5, 0.6}}, .zoom = 1.6},
    // Monster
    {.wheel_scale = 0.07,
     .rear_wheel = Vec2{-22, 11},
     .front_wheel = Vec2{24, 11},
     .front_strut = Bar{{7.7, 9}, -81, {0.5, kBarScale}},
     .rear_strut = Bar{{-7.7, 9}, 81, {0.5, kBarScale}},
     .frame = {{}, 0, 0.08, {0.5, 0.6}},
     .wheels_over_frame = true},
};

/// The vehicle's layout, fitted to the frames that are built differently.
VehicleLayout layout_of(Vehicle vehicle, std::string_view frame) {
    // A copy, so the changes below leave the shared table as it is.
    VehicleLayout layout = kLayouts[ride::number_of(vehicle) - 1];
    if (vehicle == Vehicle::bicycle && frame == "s14") layout.front_strut = Bar{{10, 3.5}, -60};
    // This frame is drawn without a separate rear wheel.
    if (vehicle == Vehicle::bicycle && frame == "s19") layout.rear_wheel.reset();
    // Both wheels move with the frame's new anchor: for "s5" the rear one goes from {-19, 9.5} to
    // {-23.5, 23}. Dereferencing them relies on the ATV's row setting both.
    if (vehicle == Vehicle::atv && (frame == "s5" || frame == "s6")) {
        const Vec2 shift = frame == "s5" ? Vec2{-4.5, 13.5} : Vec2{-4, 12};
        layout.frame.anchor = {0.54, 0.4};
        *layout.rear_wheel += shift;
        *layout.front_wheel += shift;
    }
    const bool hides_struts = (vehicle == Vehicle::motorcycle && frame == "s9") ||
                              (vehicle == Vehicle::monster && (frame == "s2" || frame == "s3" || frame == "s4"));
    if (hides_struts) layout.front_strut = layout.rear_strut = std::nullopt;
    return layout;
}

Image add_frame_picture(const Group& figure, const VehicleLook& look) {
    // Vehicle 1 with the frame "s14" uses "v1_s14.png".
    return figure->add_image(fmt::format("v{}_{}.png", look.vehicle, look.frame_in_effect()));
}

Image add_wheel_picture(const Group& figure, const VehicleLook& look) {
    return figure->add_image(fmt::format("wheel{}_{}.png", look.vehicle, look.wheel_in_effect()));
}

void add_bar(const Group& figure, const std::optional<Bar>& bar, Vec2 size, Color color) {
    // A transparent colour is how the skin rules leave out a bar that the layout has, so no node
    // is added for it.
    if (!bar || color == kTransparent) return;
    const Shape shape = figure->add_rounded_rect(bar->at, size, kBarCorner, color);
    shape->rotation = bar->rotation;
    shape->scale = bar->scale;
}

}  // namespace

void draw_vehicle(const Group& figure, const VehicleLook& look) {
    const Vehicle vehicle = ride::vehicle_numbered(look.vehicle);
    const std::string frame = look.frame_in_effect();
    const VehicleLayout layout = layout_of(vehicle, frame);
    const auto add_wheels = [&] {
        for (const std::optional<Vec2>& at : {layout.rear_wheel, layout.front_wheel}) {
            if (at) place(add_wheel_picture(figure, look), {*at, 0, layout.wheel_scale});
        }
    };

    // Scales the group rather than each part, so the places in the table are written as if
    // unzoomed.
    figure->set_scale(layout.zoom);
    // Wheels go in either first, behind struts and frame, or after the frame. The struts always
    // come before the frame, which covers their ends, and the pedal comes last, on top of
    // everything.
    if (!layout.wheels_over_frame) add_wheels();
    add_bar(figure, layout.front_strut, kStrutSize, ride::vehicle_podves(vehicle, frame));
    add_bar(figure, layout.rear_strut, kStrutSize, kBlack);
    place(add_frame_picture(figure, look), layout.frame);
    if (layout.wheels_over_frame) add_wheels();
    add_bar(figure, layout.pedal, kPedalSize, ride::vehicle_pedal(frame));
}

void draw_frame(const Group& figure, const VehicleLook& look) {
    // Takes the table's row without the changes for special frames, because only the scale is used
    // and those never touch it.
    const VehicleLayout& layout = kLayouts[ride::number_of(ride::vehicle_numbered(look.vehicle)) - 1];
    // The zoom is multiplied into the picture, as the group is not scaled here: the sled's frame
    // gets 0.2 * 1.4 = 0.28. The default anchor centres it on the card.
    place(add_frame_picture(figure, look), {{}, 0, layout.frame.scale * layout.zoom});
}

void draw_wheel(const Group& figure, const VehicleLook& look) {
    // The monster's wheel needs a smaller scale than the rest here too, as in the table, where it
    // has 0.07 against the bicycle's 0.2.
    place(add_wheel_picture(figure, look),
          {{}, 0, ride::vehicle_numbered(look.vehicle) == Vehicle::monster ? 0.16 : 0.4});
}

}  // namespace kestrane::collection
