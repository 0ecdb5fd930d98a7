// The older, colourless level layout: a plain stream of numbers, with a vehicle tag anywhere in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level_file/level.h"
#include "platform/files/number_text.h"

namespace kestrane::variants::early {

struct PlainLine {
    Vec2 from, to;
};

struct OlderLevel {
    struct Boost {
        Vec2 position;
        double rotation;
    };

    Thresholds thresholds{};
    std::vector<PlainLine> track, scenery;
    std::optional<Vec2> finish;
    std::vector<Vec2> low_gravity, normal_gravity, bombs;
    std::vector<Boost> boosts;
    /// 0 leaves the choice to the player.
    int vehicle = 0;
};

/// Whatever cannot be read is absent, and so is all that follows it.
OlderLevel parse_older_level(const std::string& text, bool has_thresholds);

/// Records of four numbers; one whose start x is 1 is an erased line.
std::vector<PlainLine> read_plain_lines(TextReader& reader, double count);

}  // namespace kestrane::variants::early
