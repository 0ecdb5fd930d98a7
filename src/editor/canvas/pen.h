// The player's current tool and pen, as `gWS` remembers them.
#pragma once

#include "editor/tools/gesture.h"
#include "shell/state/game_state.h"

namespace kestrane::editor {

inline Tool current_tool(const EditorMemory& memory) {
    return static_cast<Tool>(memory.sav_tool.number);
}

inline bool draws_scenery(const EditorMemory& memory) {
    return memory.tip_line == LineType::scenery;
}

/// Each line type keeps a colour of its own.
inline Color& line_color(EditorMemory& memory) {
    return draws_scenery(memory) ? memory.rgbB : memory.rgb;
}

}  // namespace kestrane::editor
