/*
 * Looks devices up in one table, by name or by kind.
 */
#include "platform/files/device.h"

namespace kestrane {
namespace {

struct KnownDevice {
    Device kind;
    std::string_view name;
    double diagonal_inches;
};

constexpr KnownDevice kDevices[] = {
    {Device::desktop, "desktop", 0}, {Device::phone, "phone", 5}, {Device::tablet, "tablet", 10},
    {Device::android, "android", 5}, {Device::ios, "ios", 0},
};

}  // namespace

// The match is exact, so "Phone" finds nothing.
std::optional<Device> device_named(std::string_view name) {
    for (const KnownDevice& device : kDevices) {
        if (device.name == name) return device.kind;
    }
    return std::nullopt;
}

DeviceProfile device_profile(Device kind) {
    for (const KnownDevice& device : kDevices) {
        if (device.kind == kind) return {kind, std::string(device.name), device.diagonal_inches};
    }
    // A kind without a row gets the default profile: desktop, with an empty model and a diagonal
    // of 0.
    return {};
}

}  // namespace kestrane
