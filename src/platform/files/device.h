// The kinds of device that the game can present itself as; each brings its layout and controls.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

/// `phone` and `tablet` are plain touch devices; `android` and `ios` are phones with those systems' quirks.
enum class Device { desktop, phone, tablet, android, ios };

std::optional<Device> device_named(std::string_view name);

struct DeviceProfile {
    Device kind = Device::desktop;
    std::string model;
    double diagonal_inches = 0;  ///< 0 where the system does not tell.

    bool is_desktop() const { return kind == Device::desktop; }
    bool is_android() const { return kind == Device::android; }
    bool is_ios() const { return kind == Device::ios; }
};

DeviceProfile device_profile(Device kind);

}  // namespace kestrane
