/*
 * Reads and writes a vehicle's look as four lines: vehicle, frame, wheel, skin. The files of
 * single vehicles and the current one share `read_look` and `write_look`, but differ in what they
 * forgive: `load` puts a default for what it cannot read, while `load_current` gives up without a
 * valid vehicle and a readable skin.
 */
#include "shell/store/vehicle_look.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "platform/files/number_text.h"

namespace kestrane {
namespace {

constexpr std::string_view kCurrentFile = "veh";

bool is_vehicle(int number) {
    return number >= 1 && number <= kVehicleCount;
}

int vehicle_or_first(int number) {
    return is_vehicle(number) ? number : 1;
}

struct ReadLook {
    VehicleLook look;
    bool numbers_readable;
};

ReadLook read_look(const Path& file) {
    TextReader reader(read_file(file, kLargestStateFile).value_or(""));
    const auto read_number_line = [&] { return whole_number(parse_number(reader.read_line().value_or(""))); };

    VehicleLook look;
    // 0 is no vehicle, so a missing line and a wrong number look alike to the callers.
    look.vehicle = read_number_line().value_or(0);
    look.frame = part_id_or(reader.read_line(), look.frame);
    look.wheel = part_id_or(reader.read_line(), look.wheel);
    const std::optional<int> skin = read_number_line();
    // An empty optional compares as less than any number, so this is false for an unreadable skin
    // too, and `*skin` is reached only with a value. A negative skin keeps the default 1, yet
    // still counts as readable below.
    if (skin >= kCustomVehicleSkin) look.skin = *skin;
    return {look, is_vehicle(look.vehicle) && skin.has_value()};
}

bool write_look(const Path& file, const VehicleLook& look) {
    return write_file(
        file, fmt::format("{}\n{}\n{}\n{}\n", vehicle_or_first(look.vehicle), look.frame, look.wheel, look.skin));
}

}  // namespace

Path VehicleLook::path(const Folders& folders, int vehicle, LookCopy copy) {
    // Vehicle 3 gives `veh3`, or `vehT3` for the try-on copy; vehicle 12 gives `veh1`.
    return folders.documents / fmt::format("veh{}{}", copy == LookCopy::try_on ? "T" : "", vehicle_or_first(vehicle));
}

VehicleLook VehicleLook::load(const Folders& folders, int vehicle, LookCopy copy) {
    VehicleLook look = read_look(path(folders, vehicle, copy)).look;
    // The vehicle asked for wins over the number in the file.
    look.vehicle = vehicle_or_first(vehicle);
    return look;
}

bool VehicleLook::save(const Folders& folders, LookCopy copy) const {
    return write_look(path(folders, vehicle, copy), *this);
}

std::optional<VehicleLook> VehicleLook::load_current(const Folders& folders) {
    const auto [look, numbers_readable] = read_look(folders.documents / kCurrentFile);
    return numbers_readable ? std::optional(look) : std::nullopt;
}

bool VehicleLook::save_as_current(const Folders& folders) const {
    return write_look(folders.documents / kCurrentFile, *this);
}

}  // namespace kestrane
