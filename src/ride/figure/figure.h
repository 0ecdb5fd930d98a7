// The picture of a rider on a vehicle. The ride, the still previews and the ghosts all draw with it.
#pragma once

#include <string>

#include "platform/display/handle.h"
#include "ride/vehicles/pose.h"
#include "shell/store/rider_look.h"

namespace kestrane::ride {

struct FigureLook {
    Vehicle vehicle = Vehicle::bicycle;
    RiderParts parts;
    RiderColors colors = kStickmanColors;
    std::string RamSel = "s1";  ///< the frame's id
    std::string WhSel = "s1";   ///< the wheels'
};

enum class FigureStyle {
    ride,
    preview,  ///< the far limbs lie over the wheels, not behind them
    grey,     ///< the own-best ghost: bare shapes on a colourless vehicle
};

/// A handle: the picture stays for as long as its group does, whether or not anyone keeps this.
class Figure {
public:
    Figure() = default;
    /// Adds one group to `parent`. Call `show` to place it.
    Figure(const Group& parent, const FigureLook& look, FigureStyle style = FigureStyle::ride);

    void show(const Pose& pose) const;
    /// Leaves the rider alone.
    void hide_vehicle() const;
    void set_colors(const RiderColors& colors) const;

    /// Holds all of it. For inverted colours, give this the invert filter.
    const Group& group() const { return group_; }
    const VehiclePar& par() const { return par_; }
    /// The plain coloured shape under a part's picture.
    const Shape& primitive(Part part) const { return primitives_[part]; }

private:
    void add_rider(const FigureLook& look, FigureStyle style);
    void add_vehicle(const FigureLook& look, FigureStyle style);
    void stack(FigureStyle style) const;
    void vehicle_insert(std::string_view frame_style) const;

    VehiclePar par_;
    Group group_;
    PerPart<Shape> primitives_;
    PerPart<Image> pictures_;
    double head_rot_ = 0;
    Image frame_, front_wheel_, rear_wheel_;
    Shape pedal_bar_;
    Line front_bar_, rear_bar_;
};

}  // namespace kestrane::ride
