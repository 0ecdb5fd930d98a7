// The order in which things were drawn: one tool number for each.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "editor/document/tool.h"

namespace kestrane::editor {

/// Undone entries stay above the counter until they are overwritten.
class UndoList {
public:
    void push(Tool tool);
    std::optional<Tool> pop();

    bool has_undone_entries() const { return i_undo_ != undo_tool_.size(); }

private:
    std::vector<Tool> undo_tool_;
    std::size_t i_undo_ = 0;
};

}  // namespace kestrane::editor
