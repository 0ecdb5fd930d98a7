/*
 * Works out each key's box from the area, the corner of the letters and the gap, appending row by
 * row. Ten keys and nine gaps make a full row, which the shorter rows of letters are fitted into.
 * Numbers mode stops after the digits, so it has no DEL, CANCEL or OK.
 */
#include "shell/keyboard/key_layout.h"

#include <string_view>

namespace kestrane {
namespace {

constexpr std::string_view kDigits = "1234567890";
constexpr std::string_view kSmallRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr std::string_view kLargeRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr double kDigitsAbove = 68;
// Fixed points, which do not grow with the keys. In an area of 800 by 480 with the default options
// the space bar is 340.1 wide, so OK at 348 leaves a gap of 7.9.
constexpr double kCancelLeftOfSpace = 140;
constexpr double kOkRightOfSpace = 348;

}  // namespace

std::vector<KeyPlace> key_layout(KeyboardMode mode, Vec2 area, Vec2 start, double key_space) {
    // Nine of the 16 gaps part the keys and seven stay free on the right: (800 - 55 - 128) / 10 =
    // 61.7.
    const double width = (area.x - start.x - 16 * key_space) / 10;
    const double height = (area.y - start.y - 4 * key_space) / 4;
    const double row_step = height + key_space;

    std::vector<KeyPlace> keys;
    const auto add = [&](KeyRole role, char character, Vec2 corner, double key_width) {
        keys.push_back({role, character, Box::between(start + corner, start + corner + Vec2{key_width, height})});
    };
    const auto add_row = [&](std::string_view characters, Vec2 corner) {
        for (const char character : characters) {
            add(KeyRole::character, character, corner, width);
            corner.x += width + key_space;
        }
    };

    add_row(kDigits, {0, -kDigitsAbove});
    if (mode == KeyboardMode::numbers) return keys;

    const auto& rows = mode == KeyboardMode::letters_large ? kLargeRows : kSmallRows;
    add_row(rows[0], {0, 0});
    add_row(rows[1], {width / 2 + key_space, row_step});
    add_row(rows[2], {1.5 * width + 2 * key_space, 2 * row_step});
    add(KeyRole::shift, 0, {0, 2 * row_step}, 1.5 * width + key_space);
    // Ends at 10 widths and 9 gaps, flush with the first row.
    add(KeyRole::del, 0, {8.5 * width + 9 * key_space, 2 * row_step}, 1.5 * width);

    const double space_x = 2.648 * width + 2 * key_space;
    add(KeyRole::character, ' ', {space_x, 3 * row_step}, 5 * width + 3.95 * key_space);
    add(KeyRole::cancel, 0, {space_x - kCancelLeftOfSpace, 3 * row_step}, 2.12 * width);
    add(KeyRole::ok, 0, {space_x + kOkRightOfSpace, 3 * row_step}, 2.12 * width);
    return keys;
}

}  // namespace kestrane
