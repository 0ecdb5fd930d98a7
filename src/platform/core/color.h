// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
#pragma once

namespace kestrane {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color inverted() const { return {1 - r, 1 - g, 1 - b, a}; }
};

inline constexpr Color kBlack = Color::grey(0);
inline constexpr Color kWhite = Color::grey(1);
inline constexpr Color kTransparent = Color::grey(0, 0);

}  // namespace kestrane
