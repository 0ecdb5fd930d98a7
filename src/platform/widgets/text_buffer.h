// Multi-line UTF-8 text with a caret, and the edits that a keyboard makes to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/utf8.h"

namespace kestrane {

class TextBuffer {
public:
    explicit TextBuffer(std::string_view text);

    std::string text() const;
    const std::vector<std::string>& lines() const { return lines_; }

    /// The caret's line and character, both from 0.
    int row() const { return row_; }
    int column() const;
    /// Goes to the nearest place that exists.
    void move_to(int row, int column);
    void move_left();
    void move_right();

    /// Text without line ends.
    void insert(std::string_view text);
    void break_line();
    void erase_before();
    void erase_after();

private:
    std::vector<std::string> lines_;
    int row_ = 0;
    /// Bytes from the start of the line.
    std::size_t offset_ = 0;
};

}  // namespace kestrane
