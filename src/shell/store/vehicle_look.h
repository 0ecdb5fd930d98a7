// The files `veh1` to `veh9`, their try-on copies `vehT1` to `vehT9`, and `veh`, a copy of the current vehicle's.
#pragma once

#include <optional>
#include <string>

#include "platform/files/folders.h"
#include "shell/store/look_parts.h"

namespace kestrane {

inline constexpr int kVehicleCount = 9;
inline constexpr int kCustomVehicleSkin = 0;

/// The initial values are those of a new file.
struct VehicleLook {
    int vehicle = 1;
    std::string frame = "s1";  ///< Of the custom look; kept while a skin is chosen.
    std::string wheel = "s1";  ///< Likewise.
    int skin = 1;

    std::string frame_in_effect() const { return skin == kCustomVehicleSkin ? frame : skin_part_id(skin); }
    std::string wheel_in_effect() const { return skin == kCustomVehicleSkin ? wheel : skin_part_id(skin); }

    /// A number that is no vehicle's stands for vehicle 1, here and below.
    static Path path(const Folders& folders, int vehicle, LookCopy copy = LookCopy::in_effect);
    /// A line that is missing or damaged reads as its default.
    static VehicleLook load(const Folders& folders, int vehicle, LookCopy copy = LookCopy::in_effect);
    bool save(const Folders& folders, LookCopy copy = LookCopy::in_effect) const;

    /// `veh`; nothing when its vehicle or its skin cannot be read.
    static std::optional<VehicleLook> load_current(const Folders& folders);
    bool save_as_current(const Folders& folders) const;

    friend bool operator==(const VehicleLook&, const VehicleLook&) = default;
};

}  // namespace kestrane
