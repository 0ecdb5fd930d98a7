/*
 * Rates visibility as a ratio of relative luminances. For a level, the default rider's colours and
 * each track line are compared with the sky as shown in the chosen colour mode, and the lowest
 * ratios are put into words if they fall below the limits. For a picture, pixels are first counted
 * by luminance, and that count can then be compared with the sky of many levels without reading
 * the pixels again.
 */
#include "levels/contrast.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "level_file/level_colors.h"
#include "shell/store/rider_look.h"

namespace kestrane::levels {
namespace {

/// An sRGB channel in linear light.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

/// Flare that the eye sees on any screen, in units of white's luminance.
constexpr double kFlare = 0.05;

}  // namespace

double relative_luminance(Color color) {
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrast_ratio(Color a, Color b) {
    const double one = relative_luminance(a), other = relative_luminance(b);
    // The order of the arguments does not matter. The flare keeps the divisor above zero: white on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(one, other) + kFlare) / (std::min(one, other) + kFlare);
}

std::vector<Color> default_rider_colors() {
    const RiderColors colors = RiderLook{}.ride_colors();
    std::vector<Color> distinct;
    for (const Color color : {colors.head_color, colors.body_color, colors.leg_color, colors.arm_color,
                              colors.arm_color_b, colors.leg_color_b}) {
        if (std::find(distinct.begin(), distinct.end(), color) == distinct.end()) distinct.push_back(color);
    }
    return distinct;
}

Legibility legibility(const Level& level, bool inverted) {
    const Color sky = shown_background(level, inverted);
    Legibility worst;
    // The figure takes the inverting filter as a whole.
    for (const Color rider : default_rider_colors()) {
        worst.rider = std::min(worst.rider, contrast_ratio(inverted ? rider.inverted() : rider, sky));
    }
    for (const LevelLine& line : level.track) {
        const Color color = shown_track_color(line, inverted);
        if (const double ratio = contrast_ratio(color, sky); ratio < worst.line) {
            worst.line = ratio;
            // This is the colour the level stores, not the one shown, so in inverted mode too the
            // report names the stored colour.
            worst.faintest_line = line.color.value_or(kDefaultTrackColor);
        }
    }
    return worst;
}

LuminanceShares luminance_shares(const Bitmap& picture) {
    LuminanceShares shares;
    const auto step = [](double luminance) {
        // Rounds to the nearest of 256 steps: 0.5 becomes 127.5 + 0.5 = 128. The clamp keeps the
        // index inside the array.
        return std::clamp(static_cast<int>(luminance * (LuminanceShares::kSteps - 1) + 0.5), 0,
                          LuminanceShares::kSteps - 1);
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.at(x, y);
            if (pixel.a <= 0) continue;
            // Weighted by alpha, so a half-transparent pixel counts half.
            shares.normal[step(relative_luminance(pixel))] += pixel.a;
            shares.inverted[step(relative_luminance(pixel.inverted()))] += pixel.a;
        }
    }
    return shares;
}

double typical_contrast(const LuminanceShares& picture, const Level& level, bool inverted) {
    const double sky = relative_luminance(shown_background(level, inverted));
    const auto& shares = inverted ? picture.inverted : picture.normal;
    std::vector<std::pair<double, double>> ratios;
    double total = 0;
    for (int i = 0; i < LuminanceShares::kSteps; ++i) {
        if (shares[i] <= 0) continue;
        const double luminance = static_cast<double>(i) / (LuminanceShares::kSteps - 1);
        ratios.emplace_back((std::max(luminance, sky) + kFlare) / (std::min(luminance, sky) + kFlare), shares[i]);
        total += shares[i];
    }
    // From the highest ratio down, so that the running sum tells how much of the picture reaches
    // at least the current ratio.
    std::ranges::sort(ratios, std::greater{});
    double covered = 0;
    for (const auto& [ratio, share] : ratios) {
        // With shares of 3 at 10:1, 3 at 4:1 and 4 at 2:1, half of the total is 5. The sum passes
        // it at 6, so the answer is 4.
        if ((covered += share) >= total / 2) return ratio;
    }
    // A picture with nothing visible gets the lowest possible ratio.
    return 1;
}

std::string legibility_faults(const Level& level) {
    std::string faults;
    for (const bool inverted : {false, true}) {
        const Legibility seen = legibility(level, inverted);
        const char* mode = inverted ? "inverted" : "normal";
        if (seen.rider < kLeastRiderContrast) faults += fmt::format("{}: the rider {:.2f}:1; ", mode, seen.rider);
        if (seen.line < kLeastLineContrast) {
            const Color c = seen.faintest_line;
            faults += fmt::format("{}: the line {:.2f} {:.2f} {:.2f} at {:.2f}:1; ", mode, c.r, c.g, c.b, seen.line);
        }
    }
    // Drops the last "; ". On an empty string the unsigned subtraction would wrap round to a huge
    // size.
    if (!faults.empty()) faults.resize(faults.size() - 2);
    return faults;
}

}  // namespace kestrane::levels
