// The editor's tools: their numbers, their labels and the kind of item that each makes.
#pragma once

#include <optional>
#include <string_view>

#include "editor/document/item_kinds.h"

namespace kestrane::editor {

/// The numbers are those that `gWS.sav_tool` holds.
enum class Tool {
    lines = 0,
    eraser = 1,
    move_and_zoom = 2,
    brush = 3,
    scenery_brush = 4,
    scenery_lines = 5,
    finish = 6,
    low_gravity = 7,
    normal_gravity = 8,
    speed_boost = 9,
    bomb = 10,
    start = 11,
    star = 12,
    stamp = 13,
    checkpoint = 14,
    change_gravity = 15,
    pipette = 16,
    saw = 17,
    mine = 18,
    rotate = 19,
    move = 20,
    portal = 21,
    way = 22,
};

/// The stamp's label is followed by the object's name.
std::string_view label_of(Tool tool);

std::optional<ItemKind> kind_made_by(Tool tool);
/// The plainest tool that makes this kind; a loaded or stamped item is undone under its number.
Tool tool_that_makes(ItemKind kind);

/// The track or scenery twin of a line tool or a brush; any other tool is its own.
Tool for_line_type(Tool tool, bool scenery);

}  // namespace kestrane::editor
