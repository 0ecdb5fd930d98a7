// The driver's ways into a ride, and its view of the rider. Each throws `std::invalid_argument` when it cannot.
#pragma once

#include <string_view>

#include "platform/files/json.h"

namespace kestrane {

class Driver;

/// As the level grid does.
void ride_career_level(Driver& driver, std::string_view title);
/// As the editor's test ride does.
void ride_own_level(Driver& driver, std::string_view name);

/// Place and speed are the frame's, or the torso's on a level without a vehicle. The result is null before the
/// finish.
Json describe_rider(Driver& driver);

}  // namespace kestrane
