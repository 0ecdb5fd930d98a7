/*
 * Turns text into placed glyph bitmaps. `lay_out` decodes the text, cuts it into lines with
 * `take_line`, then walks each line with a pen. Both steps measure through `glyph`, which
 * rasterises a character on first use and keeps it in `glyphs_`. Layouts point into that map, so
 * they must not outlive the font.
 */
#include "platform/display/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <utf8cpp/utf8.h>

#include <string>

#include "platform/core/console.h"

namespace kestrane {
namespace {

constexpr int kBaseline = 12;

Glyph rasterise(FT_Face face, FT_UInt index) {
    // Should loading fail, this blank of half a line's height in width is what remains.
    Glyph glyph{.advance = Font::kDesignSize / 2};
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // FreeType counts advances in 64ths of a pixel; adding 32 rounds to the nearest: 500 gives 532
    // / 64 = 8.
    glyph.advance = static_cast<int>((face->glyph->advance.x + 32) / 64);
    glyph.left = face->glyph->bitmap_left;
    // FreeType measures up from the baseline, `Glyph` down from the line's top: a `bitmap_top` of
    // 10 gives 2.
    glyph.top = kBaseline - face->glyph->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage.push_back(bitmap.buffer[y * bitmap.pitch + x] > 110 ? 255 : 0);
    }
    return glyph;
}

double width_of(Font& font, std::u32string_view line) {
    double width = 0;
    for (const char32_t code : line) width += font.glyph(code).advance;
    return width;
}

/// Takes the first line, and the break that ends it, off `rest`.
std::u32string_view take_line(Font& font, std::u32string_view& rest, double wrap_width) {
    std::size_t end = std::min(rest.find(U'\n'), rest.size());
    std::size_t next = end + 1;
    double width = 0;
    for (std::size_t i = 0; wrap_width > 0 && i < end; ++i) {
        width += font.glyph(rest[i]).advance;
        // The first character stays however wide it is, so every call makes progress.
        if (width <= wrap_width + 0.01 || i == 0) continue;
        // With advances of 8 and a width of 32, "ab cd" overflows at "d" and breaks at the blank
        // into "ab" and "cd"; "abcde" has no blank and is cut into "abcd" and "e".
        const std::size_t blank = rest.rfind(U' ', i);
        end = blank == rest.npos ? i : blank;
        next = blank == rest.npos ? i : blank + 1;
        break;
    }
    const std::u32string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(next, rest.size()));
    return line;
}

}  // namespace

struct Font::Faces {
    std::vector<std::filesystem::path> files;
    FT_Library library = nullptr;
    std::vector<FT_Face> opened;

    /// Opens the files one by one as they are needed: the fallback is large and seldom is.
    FT_Face face(std::size_t index) {
        // Indexes must be asked for in order from 0, as `glyph` does, since a new face goes to the
        // end of `opened`.
        if (index < opened.size()) return opened[index];
        FT_Face face = nullptr;
        if (FT_New_Face(library, files[index].c_str(), 0, &face) == 0) {
            FT_Set_Pixel_Sizes(face, 0, kDesignSize);
        } else {
            console::fault("Missing font: " + files[index].string());
        }
        // A null face is kept too, so a missing file is reported once.
        return opened.emplace_back(face);
    }
};

Font::Font(std::vector<std::filesystem::path> files) : faces_(new Faces{std::move(files)}) {
    FT_Init_FreeType(&faces_->library);
}

Font::~Font() {
    // Also closes the faces opened from this library.
    FT_Done_FreeType(faces_->library);
}

const Glyph& Font::glyph(char32_t code) {
    if (const auto known = glyphs_.find(code); known != glyphs_.end()) return known->second;
    if (code < U' ') return glyphs_[code] = code == U'\t' ? glyph(U' ') : Glyph{};
    for (std::size_t i = 0; i < faces_->files.size(); ++i) {
        const FT_Face face = faces_->face(i);
        const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
        if (index != 0) return glyphs_[code] = rasterise(face, index);
    }
    // A character that no file has borrows the glyph of "?"; if "?" itself is missing, a blank
    // ends the recursion.
    return glyphs_[code] = code == U'?' ? Glyph{.advance = kDesignSize / 2} : glyph(U'?');
}

TextLayout Font::lay_out(std::string_view text, double wrap_width, Align align) {
    const std::u32string codes = utf8::utf8to32(utf8::replace_invalid(text));
    std::vector<std::u32string_view> lines;
    std::u32string_view rest = codes;
    // Runs at least once, so empty text still has one line's height.
    do {
        lines.push_back(take_line(*this, rest, wrap_width));
    } while (!rest.empty());

    TextLayout layout{.size = {wrap_width, 0}};
    for (const auto line : lines) layout.size.x = std::max(layout.size.x, width_of(*this, line));
    const double slack_share = align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
    for (const auto line : lines) {
        // Rounded down to keep glyphs on whole pixels: 65 of slack, centred, starts the pen at 32.
        Vec2 pen{std::floor((layout.size.x - width_of(*this, line)) * slack_share), layout.size.y};
        for (const char32_t code : line) {
            const Glyph& next = glyph(code);
            // Blanks move the pen but place nothing.
            if (next.width > 0) layout.glyphs.push_back({&next, pen});
            pen.x += next.advance;
        }
        layout.size.y += kDesignSize;
    }
    return layout;
}

}  // namespace kestrane
