// The looks that the layout tests go through: both devices, both languages and three shapes of screen.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/bitmap.h"

namespace kestrane::test {

struct Shape {
    std::string_view name;
    PixelSize size;
};
inline constexpr Shape kShapes[] = {{"800x480", {800, 480}}, {"4x3", {1024, 768}}, {"16x9", {1280, 720}}};

struct Look {
    std::string device, locale;
    Shape shape;
};

inline std::vector<Look> all_looks() {
    std::vector<Look> looks;
    for (const char* device : {"desktop", "phone"}) {
        for (const char* locale : {"en-US", "ru-RU"}) {
            for (const Shape& shape : kShapes) looks.push_back({device, locale, shape});
        }
    }
    return looks;
}

/// A test's name for a look, as in "phone_ru_4x3".
inline std::string look_name(const Look& look) {
    return fmt::format("{}_{}_{}", look.device, look.locale.substr(0, 2), look.shape.name);
}

}  // namespace kestrane::test
