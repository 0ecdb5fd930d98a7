// A racer's run as it travels through the server: a JSON object with the look and a coarse trace.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "shell/store/rider_look.h"
#include "shell/store/vehicle_look.h"

namespace kestrane::race {

/// Frames from one sample to the next.
inline constexpr int kSampleFrames = 15;

struct GhostSample {
    /// Of the frame; of the torso once the rider is off.
    Vec2 position;
    /// Only while the rider is seated; (0, 0) for a vehicle without one.
    std::optional<Vec2> front_wheel;
};

struct GhostRecord {
    std::string nick;
    int player_level = 0;
    /// Colours the nick: 1 gold, 2 red.
    int standing = 1;
    RiderLook rider{.skin = kStickmanSkin};
    VehicleLook vehicle;
    std::vector<GhostSample> samples;
};

std::string encode_ghost(const GhostRecord& record);

/// The text is another player's: an identifier that could name any other file reads as "1", and the trace ends at
/// its first bad sample. Nothing unless it is an object with a known vehicle, of no more than a record's size.
std::optional<GhostRecord> decode_ghost(const std::string& text);

}  // namespace kestrane::race
