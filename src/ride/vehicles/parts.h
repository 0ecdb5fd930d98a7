// The eleven parts of the rider.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/geometry.h"

namespace kestrane::ride {

/// `torso0` is the neck and `torsoA` the torso. A is the upper half of a limb, B the lower. The right side faces the
/// player.
enum class Part {
    head,
    torso0,
    torsoA,
    rightArmA,
    rightArmB,
    leftArmA,
    leftArmB,
    rightLegA,
    rightLegB,
    leftLegA,
    leftLegB,
};

inline constexpr std::array kParts{Part::head,      Part::torso0,   Part::torsoA,   Part::rightArmA,
                                   Part::rightArmB, Part::leftArmA, Part::leftArmB, Part::rightLegA,
                                   Part::rightLegB, Part::leftLegA, Part::leftLegB};

/// One value for each part.
template <class T>
struct PerPart {
    std::array<T, kParts.size()> values{};

    constexpr T& operator[](Part part) { return values[static_cast<std::size_t>(part)]; }
    constexpr const T& operator[](Part part) const { return values[static_cast<std::size_t>(part)]; }
    friend bool operator==(const PerPart&, const PerPart&) = default;
};

/// The four choices of a look.
enum class Garment { head, body, hands, legs };

struct PartShape {
    Vec2 size;  ///< the head is the circle inside it
    double corner_radius;
    Garment garment;
    std::string_view picture;  ///< "customize/", this, "_", the garment's id, ".png"
    bool far_side = false;
};

inline constexpr PerPart<PartShape> kPartShapes{{{
    {{20, 20}, 10, Garment::head, "head"},
    {{5, 15}, 0, Garment::body, "neck"},
    {{10, 40}, 5, Garment::body, "torso"},
    {{10, 25}, 5, Garment::hands, "arm_a"},
    {{10, 28}, 5, Garment::hands, "arm_b"},
    {{10, 25}, 5, Garment::hands, "arm_a", true},
    {{10, 28}, 5, Garment::hands, "arm_b", true},
    {{10, 30}, 5, Garment::legs, "leg_a"},
    {{10, 30}, 5, Garment::legs, "leg_b"},
    {{10, 30}, 5, Garment::legs, "leg_a", true},
    {{10, 30}, 5, Garment::legs, "leg_b", true},
}}};

/// Part pictures are drawn at this scale.
inline constexpr double kPartScale = 0.16;

}  // namespace kestrane::ride
