// The file `customize_new`, and its try-on copy `customize_temp`: how the rider looks.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/files/folders.h"
#include "shell/store/look_parts.h"

namespace kestrane {

inline constexpr int kCustomRiderSkin = -1;
inline constexpr int kStickmanSkin = 0;
inline constexpr int kRiderSkinCount = 28;

/// In the order of the file. "_b" marks the limbs on the far side.
struct RiderColors {
    Color head_color, body_color, leg_color, arm_color, arm_color_b, leg_color_b;

    static constexpr RiderColors two_tone(Color front, Color back) { return {front, front, front, front, back, back}; }

    friend bool operator==(const RiderColors&, const RiderColors&) = default;
};

inline constexpr RiderColors kStickmanColors = RiderColors::two_tone(kBlack, Color::grey(0.698));
inline constexpr RiderColors kSkinColors = RiderColors::two_tone(kWhite, Color::grey(0.8));

/// Part identifiers: "1" is the plain part, "s4" that of skin 4, and a head may also be a number from 2 up.
struct RiderParts {
    std::string head = "1", body = "1", hands = "1", legs = "1";

    friend bool operator==(const RiderParts&, const RiderParts&) = default;
};

/// The initial values are those of a new file.
struct RiderLook {
    RiderColors colors;  ///< Of the custom look; kept while a skin is chosen.
    RiderParts custom;   ///< Likewise.
    int skin = kCustomRiderSkin;

    RiderParts parts_in_effect() const;
    /// What the ride and the account screen paint with.
    RiderColors ride_colors() const;
    /// What the previews paint with.
    RiderColors preview_colors() const;

    static Path path(const Folders& folders, LookCopy copy = LookCopy::in_effect);
    /// A line that is missing or damaged reads as its default.
    static RiderLook load(const Folders& folders, LookCopy copy = LookCopy::in_effect);
    bool save(const Folders& folders, LookCopy copy = LookCopy::in_effect) const;

    friend bool operator==(const RiderLook&, const RiderLook&) = default;
};

}  // namespace kestrane
