/*
 * Shows a window of rows and columns onto `buffer_`, which holds the text and the caret's place.
 * Keys, typed text and taps change the buffer, and the wheel and drags move only the window. Every
 * path ends in `refresh`, which writes the visible part into one label and places the caret. Text
 * is laid out on a grid of equal cells, so places and columns convert by plain division.
 */
#include "platform/widgets/text_box.h"

#include <climits>

namespace kestrane {
namespace {

constexpr double kPadding = 6;
constexpr double kBlinkMs = 500;
constexpr int kRowsPerNotch = 3;

}  // namespace

TextBox::TextBox(Clock& clock, Input& input, const Group& parent, const Box& area, double font_size,
                 std::string_view text)
    : scope_(clock),
      buffer_(text),
      cell_{font_size / 2, font_size},
      rows_(static_cast<int>((area.height() - 2 * kPadding) / cell_.y)),
      columns_(static_cast<int>((area.width() - 2 * kPadding) / cell_.x)) {
    // The group's origin is the padded corner, so row 0, column 0 lies at {0, 0}; the clip is
    // shifted back to cover the whole area, padding included.
    const Vec2 corner{area.left + kPadding, area.top + kPadding};
    view_ = parent->add_group(corner);
    view_->clip = Box::around(area.centre() - corner, area.size());
    view_->add_rect(view_->clip->centre(), area.size());
    label_ = view_->add_text("", {}, font_size, kBlack);
    caret_ = view_->add_rect({}, {1, cell_.y}, kBlack);
    label_->anchor = caret_->anchor = {0, 0};
    refresh();

    view_->on_touch([this](const TouchEvent& event) { return touch(event); });
    view_->on_tap([this](const TapEvent& event) {
        const Vec2 place = view_->to_local(event.position);
        // Rows are cut down and columns rounded to the nearest gap between characters: with 10 by
        // 20 cells, a tap at {37, 45} gives row 2, column 4.
        buffer_.move_to(first_row_ + static_cast<int>(place.y / cell_.y),
                        first_column_ + static_cast<int>(std::lround(place.x / cell_.x)));
        set_focused(true);
        return true;
    });
    input.grab_keys(scope_, [this](const KeyEvent& event) { key(event); });
    input.typed.connect(scope_, [this](const std::string& typed) {
        // Typed text reaches every listener, so a box without focus must ignore it.
        if (!focused_) return;
        buffer_.insert(typed);
        follow_caret();
    });
    input.mouse.connect(scope_, [this](const MouseEvent& event) {
        if (event.wheel != 0) scroll_to_row(first_row_ + static_cast<int>(event.wheel * kRowsPerNotch));
    });
    scope_.every(kBlinkMs, [this] { caret_->alpha = 1 - caret_->alpha; });
}

TextBox::~TextBox() {
    view_->remove();
}

void TextBox::set_focused(bool focused) {
    focused_ = focused;
    refresh();
}

void TextBox::key(const KeyEvent& event) {
    if (!focused_ || event.released()) return;
    const int row = buffer_.row(), column = buffer_.column();
    if (event.name == "left") buffer_.move_left();
    if (event.name == "right") buffer_.move_right();
    if (event.name == "up") buffer_.move_to(row - 1, column);
    if (event.name == "down") buffer_.move_to(row + 1, column);
    if (event.name == "pageUp") buffer_.move_to(row - rows_, column);
    if (event.name == "pageDown") buffer_.move_to(row + rows_, column);
    if (event.name == "home") buffer_.move_to(row, 0);
    if (event.name == "end") buffer_.move_to(row, INT_MAX);
    if (event.name == "enter") buffer_.break_line();
    if (event.name == "backspace") buffer_.erase_before();
    if (event.name == "delete") buffer_.erase_after();
    // Also brings the caret back into view after the wheel or a drag has left it outside.
    follow_caret();
}

bool TextBox::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        event.take_focus();
        first_row_at_touch_ = first_row_;
    }
    // Counted from the start of the touch and not from the last event, so that cut-off fractions
    // do not add up. Dragging up by 50 with 20 high cells moves the window 2 rows down.
    scroll_to_row(first_row_at_touch_ + static_cast<int>((event.start.y - event.position.y) / cell_.y));
    return true;
}

void TextBox::scroll_to_row(int row) {
    first_row_ = std::clamp(row, 0, std::max(static_cast<int>(buffer_.lines().size()) - rows_, 0));
    refresh();
}

void TextBox::follow_caret() {
    // The caret may stand just behind the last visible column: with 40 columns and the caret at
    // 45, a window at 0 moves to 5.
    first_column_ = std::clamp(first_column_, buffer_.column() - columns_, buffer_.column());
    // A caret needs its whole row in view, hence the + 1: with 10 rows and the caret in row 12,
    // the window moves from 0 to 3. The bounds are in order only if the box holds at least one
    // row.
    scroll_to_row(std::clamp(first_row_, buffer_.row() - rows_ + 1, buffer_.row()));
}

void TextBox::refresh() {
    label_->text.clear();
    for (int row = first_row_; row < first_row_ + rows_ && row < std::ssize(buffer_.lines()); ++row) {
        std::string_view line = buffer_.lines()[row];
        // Columns count characters and the view counts bytes, so both cuts go through
        // `utf8_offset`.
        line.remove_prefix(utf8_offset(line, first_column_));
        label_->text.append(line.substr(0, utf8_offset(line, columns_))).append("\n");
    }
    caret_->position = {(buffer_.column() - first_column_) * cell_.x, (buffer_.row() - first_row_) * cell_.y};
    caret_->visible = focused_;
    // Makes the caret solid after each change, until the blink timer next turns it over.
    caret_->alpha = 1;
}

}  // namespace kestrane
