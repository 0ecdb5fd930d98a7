// The line near the top that says how a save or a publishing is going.
#pragma once

#include <string_view>

#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane::editor {

class StatusText {
public:
    StatusText(Clock& clock, const Group& parent);

    /// Stays until something else is said.
    void show(std::string_view text);
    /// Fades away.
    void conclude(std::string_view text);
    /// Shows `waiting` for a moment, and then `done`.
    void report_save(std::string_view waiting, std::string_view done);
    void hide();

    bool is_shown() const { return text_->alpha > 0; }

private:
    Text text_;
    Scope scope_;
};

}  // namespace kestrane::editor
