// An editable, scrolling box of multi-line text. While it exists, keys go to it alone.
#pragma once

#include "platform/display/group.h"
#include "platform/input/input.h"
#include "platform/time/scope.h"
#include "platform/widgets/text_buffer.h"

namespace kestrane {

class TextBox {
public:
    TextBox(Clock& clock, Input& input, const Group& parent, const Box& area, double font_size, std::string_view text);
    ~TextBox();

    std::string text() const { return buffer_.text(); }
    /// Without the focus it shows no caret and takes no typing. A tap on it gives the focus back.
    void set_focused(bool focused);

private:
    void key(const KeyEvent& event);
    bool touch(const TouchEvent& event);
    void scroll_to_row(int row);
    void follow_caret();
    void refresh();

    Scope scope_;
    TextBuffer buffer_;
    /// The size of one character, and how many fit.
    Vec2 cell_;
    int rows_, columns_;
    int first_row_ = 0, first_column_ = 0;
    int first_row_at_touch_ = 0;
    bool focused_ = true;
    Group view_;
    Text label_;
    Shape caret_;
};

}  // namespace kestrane
