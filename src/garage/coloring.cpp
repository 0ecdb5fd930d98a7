/*
 * Ties each tab to the rider's colours, in one direction to read the one shown and in the other to
 * return a repainted copy.
 */
#include "garage/coloring.h"

#include "shell/color_picker/color_spaces.h"

namespace kestrane::garage {

using collection::Category;

Color color_of(const RiderColors& colors, Category tab) {
    switch (tab) {
        case Category::body: return colors.body_color;
        case Category::hands: return colors.arm_color;
        case Category::legs: return colors.leg_color;
        // The skin tab has no colour of its own and reads the head's.
        default: return colors.head_color;
    }
}

RiderColors painted(RiderColors colors, Category tab, Color color) {
    // Only the skin and limb tabs use the shade.
    const Color shade = lighter_tint(color);
    switch (tab) {
        case Category::skin: return RiderColors::two_tone(color, shade);
        case Category::head: colors.head_color = color; break;
        case Category::body: colors.body_color = color; break;
        case Category::hands:
            colors.arm_color = color;
            colors.arm_color_b = shade;
            break;
        case Category::legs:
            colors.leg_color = color;
            colors.leg_color_b = shade;
            break;
        // The vehicle tabs leave the rider's colours as they were.
        default: break;
    }
    return colors;
}

}  // namespace kestrane::garage
