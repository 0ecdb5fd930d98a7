// The pixel font: glyph bitmaps at its design size, and the layout of text in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/geometry.h"

namespace kestrane {

enum class Align { left, centre, right };

/// In pixels of the design size.
struct Glyph {
    int advance = 0;
    /// The bitmap's corner, from the pen at the top of the line.
    int left = 0, top = 0;
    int width = 0, height = 0;
    /// One byte a pixel, 0 or 255.
    std::vector<std::uint8_t> coverage;
};

/// In pixels of the design size, from the top left corner of the text.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        Vec2 pen;
    };
    std::vector<Placed> glyphs;
    Vec2 size;
};

class Font {
public:
    /// The design size, which is also the height of a line. A Latin or Cyrillic letter is half as wide.
    static constexpr int kDesignSize = 16;

    /// A glyph is taken from the first file that has it.
    explicit Font(std::vector<std::filesystem::path> files);
    ~Font();

    const Glyph& glyph(char32_t code);

    /// Breaks lines at "\n" and, with a width above 0, at blanks; a word wider than that is cut.
    TextLayout lay_out(std::string_view utf8, double wrap_width, Align align);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace kestrane
