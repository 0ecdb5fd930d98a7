// A fragment filter on a display object: a name known to the stage, and its parameters.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/color.h"

namespace kestrane {

struct Filter {
    /// Empty for no filter. Not owned: use a literal or a constant.
    std::string_view name;
    std::array<double, 8> parameters{};

    static constexpr Filter invert() { return {"invert"}; }
    /// Maps black to `dark`, white to `light`.
    static constexpr Filter duotone(Color dark, Color light) {
        return {"duotone", {dark.r, dark.g, dark.b, dark.a, light.r, light.g, light.b, light.a}};
    }

    friend bool operator==(const Filter&, const Filter&) = default;
};

}  // namespace kestrane
