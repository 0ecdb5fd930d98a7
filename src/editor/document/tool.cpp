/*
 * One table ties each tool to its label and to the kind of item it makes, and the lookups search
 * it from either side. From tool to row, an unknown number falls back to the first row. From kind
 * to tool, the first matching row wins, so the order of the rows is part of the behaviour.
 */
#include "editor/document/tool.h"

#include <algorithm>

namespace kestrane::editor {
namespace {

struct ToolTraits {
    Tool tool;
    std::string_view label;
    // Empty for a tool with no item kind of its own, such as the eraser or the stamp.
    std::optional<ItemKind> makes;
};

// The line tools have to stand before the brushes that make the same kinds, or tool_that_makes()
// would return the brushes. The first row is also the fallback of traits_of().
constexpr ToolTraits kTools[] = {
    {Tool::lines, "tool:lines", ItemKind::track_line},
    {Tool::scenery_lines, "tool:scenery lines", ItemKind::scenery_line},
    {Tool::brush, "tool:brush", ItemKind::track_line},
    {Tool::scenery_brush, "tool:scenery brush", ItemKind::scenery_line},
    {Tool::low_gravity, "tool:low gravity", ItemKind::low_gravity},
    {Tool::normal_gravity, "tool:normal gravity", ItemKind::normal_gravity},
    {Tool::speed_boost, "tool:speed boost", ItemKind::speed_boost},
    {Tool::bomb, "tool:bomb", ItemKind::bomb},
    {Tool::star, "tool:star", ItemKind::star},
    {Tool::checkpoint, "tool:checkpoint", ItemKind::checkpoint},
    {Tool::change_gravity, "tool:change gravity", ItemKind::gravity_changer},
    {Tool::saw, "tool:saw", ItemKind::saw},
    {Tool::mine, "tool:min", ItemKind::mine},
    {Tool::portal, "tool:portal", ItemKind::portal},
    {Tool::way, "tool:way", ItemKind::way},
    {Tool::finish, "tool:finish", {}},
    {Tool::start, "tool:start", {}},
    {Tool::stamp, "tool:object ", {}},
    {Tool::eraser, "tool:eraser", {}},
    {Tool::pipette, "tool:pipette", {}},
    {Tool::rotate, "tool:rotate object", {}},
    {Tool::move, "tool:move object", {}},
    {Tool::move_and_zoom, "tool:move and zoom", {}},
};

/// A number that names no tool counts as the first.
const ToolTraits& traits_of(Tool tool) {
    const auto found = std::ranges::find(kTools, tool, &ToolTraits::tool);
    return found == std::end(kTools) ? kTools[0] : *found;
}

}  // namespace

std::string_view label_of(Tool tool) {
    return traits_of(tool).label;
}

std::optional<ItemKind> kind_made_by(Tool tool) {
    return traits_of(tool).makes;
}

Tool tool_that_makes(ItemKind kind) {
    return std::ranges::find(kTools, std::optional(kind), &ToolTraits::makes)->tool;
}

// With scenery true, brush and scenery_brush both give scenery_brush, so repeating the call
// changes nothing.
Tool for_line_type(Tool tool, bool scenery) {
    if (tool == Tool::lines || tool == Tool::scenery_lines) return scenery ? Tool::scenery_lines : Tool::lines;
    if (tool == Tool::brush || tool == Tool::scenery_brush) return scenery ? Tool::scenery_brush : Tool::brush;
    return tool;
}

}  // namespace kestrane::editor
