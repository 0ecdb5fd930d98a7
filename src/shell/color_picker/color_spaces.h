// Conversions between red-green-blue and the two hue-based colour spaces. Every component runs from 0 to 1.
#pragma once

#include "platform/core/color.h"

namespace kestrane {

struct Hsv {
    double h = 0, s = 0, v = 0, a = 1;
};

struct Hsl {
    double h = 0, s = 0, l = 0, a = 1;
};

Hsv rgbToHsv(Color color);
/// A hue of 1 is a hue of 0.
Color hsvToRgb(Hsv color);
Hsl rgbToHsl(Color color);
Color hslToRgb(Hsl color);

/// The paler shade that a rider's far-side limbs wear: red gives pink, black a light grey, white stays white.
Color lighter_tint(Hsv color);
Color lighter_tint(Color color);

}  // namespace kestrane
