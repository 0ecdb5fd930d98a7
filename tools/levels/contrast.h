// How well a level reads: the rider and every solid line against the sky, in normal and in inverted colours, as
// contrast ratios of relative luminance (1 for equal colours, 21 for black on white).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level_file/level.h"
#include "platform/display/bitmap.h"

namespace kestrane::levels {

/// What a rider needs to be seen at a glance, and what a line and a vehicle need.
inline constexpr double kLeastRiderContrast = 4.5, kLeastLineContrast = 3, kLeastVehicleContrast = 3;

/// Of an sRGB colour: 0 for black, 1 for white.
double relative_luminance(Color color);
double contrast_ratio(Color a, Color b);

/// The colours of the rider's default look, in which every new player rides.
std::vector<Color> default_rider_colors();

/// The lowest ratios of one level in one of the two colour modes.
struct Legibility {
    double rider = 21;  ///< the default rider's against the sky
    double line = 21;   ///< the solid line's that stands out least
    Color faintest_line = kBlack;

    bool enough() const { return rider >= kLeastRiderContrast && line >= kLeastLineContrast; }
};

Legibility legibility(const Level& level, bool inverted);

/// How much of what a picture covers is of each luminance, in normal colours and in inverted ones.
struct LuminanceShares {
    static constexpr int kSteps = 256;
    std::array<double, kSteps> normal{}, inverted{};
};

LuminanceShares luminance_shares(const Bitmap& picture);

/// The contrast against the sky that at least half of what the picture covers reaches: a vehicle whose larger part
/// melts into the sky is lost, however dark its outlines.
double typical_contrast(const LuminanceShares& picture, const Level& level, bool inverted);

/// Empty when the level reads in both modes; otherwise what falls short, in words.
std::string legibility_faults(const Level& level);

}  // namespace kestrane::levels
