/*
 * Loads the looks of the rider and the vehicle with the same `copy` option, builds a preview
 * figure from them and sets it in a still pose.
 */
#include "ride/figure/load_hel.h"

#include "shell/store/vehicle_look.h"

namespace kestrane::load_hel {

ride::Figure show(const Folders& folders, const Group& group, Vec2 at, int vehicle, Options options) {
    const RiderLook rider = RiderLook::load(folders, options.copy);
    const VehicleLook mount = VehicleLook::load(folders, vehicle, options.copy);
    const ride::FigureLook look{.vehicle = ride::vehicle_numbered(vehicle),
                                .parts = rider.parts_in_effect(),
                                .colors = rider.preview_colors(),
                                .RamSel = mount.frame_in_effect(),
                                .WhSel = mount.wheel_in_effect()};
    ride::Figure figure(group, look, ride::FigureStyle::preview);
    figure.show(still_pose(figure.par(), at));
    // The vehicle is built and posed even when it is not wanted, then faded out, so the rider
    // keeps the posture of sitting on it.
    if (options.rider_alone) figure.hide_vehicle();
    return figure;
}

}  // namespace kestrane::load_hel
