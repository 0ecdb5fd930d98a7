/*
 * Converts through two shared steps: hue_of() finds the hue for both colour spaces, and from_hue()
 * turns a hue and the lowest and highest channel values back into a colour. The spaces differ only
 * in how they derive those two values.
 */
#include "shell/color_picker/color_spaces.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

double brightest(Color color) {
    return std::max({color.r, color.g, color.b});
}

double darkest(Color color) {
    return std::min({color.r, color.g, color.b});
}

// The strongest channel picks the third of the wheel, and the other two give the offset within it.
// Pure blue gives (0 + 4) / 6, or 2/3; a grey has no range to divide by and gets 0.
double hue_of(Color color) {
    const double max = brightest(color);
    const double range = max - darkest(color);
    if (range == 0) return 0;
    // With red strongest and blue above green the offset is negative, so adding 6 wraps it to the
    // wheel's end.
    if (max == color.r) return ((color.g - color.b) / range + (color.g < color.b ? 6 : 0)) / 6;
    if (max == color.g) return ((color.b - color.r) / range + 2) / 6;
    return ((color.r - color.g) / range + 4) / 6;
}

/// One channel of the hue wheel, which rises from `low` to `high` and falls back.
double hue2rgb(double low, double high, double hue) {
    // Brings the shifted hues back into 0 to 1: -1/3 becomes 2/3.
    hue -= std::floor(hue);
    if (hue < 1.0 / 6) return low + (high - low) * 6 * hue;
    if (hue < 1.0 / 2) return high;
    if (hue < 2.0 / 3) return low + (high - low) * (2.0 / 3 - hue) * 6;
    return low;
}

Color from_hue(double hue, double low, double high, double alpha) {
    return {hue2rgb(low, high, hue + 1.0 / 3), hue2rgb(low, high, hue), hue2rgb(low, high, hue - 1.0 / 3), alpha};
}

}  // namespace

Hsv rgbToHsv(Color color) {
    const double max = brightest(color);
    return {hue_of(color), max == 0 ? 0 : (max - darkest(color)) / max, max, color.a};
}

Color hsvToRgb(Hsv color) {
    return from_hue(color.h, color.v * (1 - color.s), color.v, color.a);
}

Hsl rgbToHsl(Color color) {
    const double sum = brightest(color) + darkest(color);
    const double range = brightest(color) - darkest(color);
    const double saturation = range == 0 ? 0 : range / (sum > 1 ? 2 - sum : sum);
    return {hue_of(color), saturation, sum / 2, color.a};
}

Color hslToRgb(Hsl color) {
    const double high = color.l < 0.5 ? color.l * (1 + color.s) : color.l + color.s - color.l * color.s;
    return from_hue(color.h, 2 * color.l - high, high, color.a);
}

Color lighter_tint(Hsv color) {
    constexpr double kDark = 0.4;
    // Halving saturation alone would leave black black, so dark colours are also lifted:
    // brightness 0 becomes 0.7 with no saturation.
    if (color.v < kDark) {
        color.s = color.v;
        color.v = (1 - color.v) * 0.7;
    }
    color.s *= 0.5;
    return hsvToRgb(color);
}

Color lighter_tint(Color color) {
    return lighter_tint(rgbToHsv(color));
}

}  // namespace kestrane
