// What the menu-type screens stand on: white paper with two flickering bars, and the title in the corner.
#pragma once

#include <string_view>

#include "platform/display/handle.h"

namespace kestrane {

class Scene;
struct Layout;

/// How long the two bars are, in points; the usual ones are longer than any screen is wide or high.
struct GlitchBarLengths {
    double across = 4000;
    double upright = 4000;
};

/// Two grey bars that flicker and jump for as long as the scene lasts.
Group add_glitch_bars(Scene& scene, const Group& parent, GlitchBarLengths lengths = {});

/// The white background with the bars on it, beneath all else in the scene.
void add_backdrop(Scene& scene, GlitchBarLengths lengths = {});

/// White on a black bar with a pink tab, at the top left.
Group add_title_bar(const Group& parent, const Layout& layout, std::string_view title);

}  // namespace kestrane
