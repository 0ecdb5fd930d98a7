/*
 * Keeps the text as a list of lines without their line ends, and the caret as a row and a byte
 * offset into that line. Columns count characters, so the caret's moves go through move_to, which
 * turns a column back into bytes. No edit removes the last remaining line, so the row can be used
 * as an index without a check for an empty list.
 */
#include "platform/widgets/text_buffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace kestrane {

TextBuffer::TextBuffer(std::string_view text) : lines_(1) {
    for (const char byte : text) {
        if (byte == '\n') {
            lines_.emplace_back();
        } else {
            lines_.back() += byte;
        }
    }
}

std::string TextBuffer::text() const {
    return fmt::to_string(fmt::join(lines_, "\n"));
}

int TextBuffer::column() const {
    const std::string_view before = std::string_view(lines_[row_]).substr(0, offset_);
    return static_cast<int>(std::count_if(before.begin(), before.end(), starts_character));
}

void TextBuffer::move_to(int row, int column) {
    row_ = std::clamp(row, 0, static_cast<int>(lines_.size()) - 1);
    offset_ = utf8_offset(lines_[row_], column);
}

void TextBuffer::move_left() {
    if (column() > 0) return move_to(row_, column() - 1);
    if (row_ > 0) move_to(row_ - 1, INT_MAX);
}

void TextBuffer::move_right() {
    if (offset_ < lines_[row_].size()) return move_to(row_, column() + 1);
    if (row_ + 1 < std::ssize(lines_)) move_to(row_ + 1, 0);
}

void TextBuffer::insert(std::string_view text) {
    lines_[row_].insert(offset_, text);
    offset_ += text.size();
}

void TextBuffer::break_line() {
    // The tail is copied to its new line before the old line is cut; the other way round it would
    // be lost.
    lines_.insert(lines_.begin() + row_ + 1, lines_[row_].substr(offset_));
    lines_[row_].resize(offset_);
    move_to(row_ + 1, 0);
}

void TextBuffer::erase_before() {
    if (row_ == 0 && column() == 0) return;
    // At column 0 this goes to the end of the line above, and erase_after then joins the two
    // lines.
    move_left();
    erase_after();
}

void TextBuffer::erase_after() {
    std::string& line = lines_[row_];
    if (offset_ < line.size()) {
        line.erase(offset_, utf8_offset(std::string_view(line).substr(offset_), 1));
    } else if (row_ + 1 < std::ssize(lines_)) {
        line += lines_[row_ + 1];
        lines_.erase(lines_.begin() + row_ + 1);
    }
}

}  // namespace kestrane
