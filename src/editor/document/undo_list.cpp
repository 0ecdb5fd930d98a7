/*
 * A counter splits one vector: push() writes at it and moves on, pop() steps back and leaves the
 * entry in place.
 */
#include "editor/document/undo_list.h"

namespace kestrane::editor {

void UndoList::push(Tool tool) {
    if (i_undo_ >= undo_tool_.size()) undo_tool_.resize(i_undo_ + 1);
    undo_tool_[i_undo_++] = tool;
}

std::optional<Tool> UndoList::pop() {
    if (i_undo_ == 0) return std::nullopt;
    return undo_tool_[--i_undo_];
}

}  // namespace kestrane::editor
