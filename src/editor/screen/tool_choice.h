// Which tool is in use, and how buttons, pop-up menus and keys change it. The toolbar only shows this state. A
// screen built anew for another shape of the window opens the same pop-up row or stamp picker again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/document/tool.h"

namespace kestrane {
class ColorPicker;
struct EditorMemory;
class SceneManager;
}  // namespace kestrane

namespace kestrane::editor {

class StampPicker;
class Tools;

enum class ToolMenu { hazard, bonus };

struct MenuItem {
    Tool tool;
    std::string_view picture;  ///< Without ".png"; `gWS` remembers a menu's choice by it.
};

/// What a toolbar offers besides the line tools, the eraser, the pipette and the stamp.
struct ToolSet {
    std::span<const MenuItem> hazards, bonuses;
    bool moves_items = true;  ///< the move and rotate tools
    /// What the start tool is called here: in an object it places the anchor, which an editor of objects alone
    /// calls the centre.
    std::string_view start_label = "tool:start";
};

/// The label of `tool` on a toolbar with `set`.
std::string_view label_in(const ToolSet& set, Tool tool);

/// Every tool of the editor.
extern const ToolSet kEveryTool;

std::span<const MenuItem> items_in(ToolMenu menu, const ToolSet& set = kEveryTool);
/// Whether a toolbar with `set` has this tool; a choice of any other does nothing.
bool offers(const ToolSet& set, Tool tool);

class ToolChoice {
public:
    /// Goes on with the tool that `memory` holds, and with the menus and picker of the screen that this one was
    /// built anew from, if it is. The menus hold the items of `set`.
    ToolChoice(SceneManager& scenes, EditorMemory& memory, Tools& tools, StampPicker& stamps, ColorPicker& colors,
               const ToolSet& set = kEveryTool);
    /// Leaves the open row or picker, and what the next presses do, to the screen built anew in its scene's place.
    ~ToolChoice();
    ToolChoice(const ToolChoice&) = delete;
    ToolChoice& operator=(const ToolChoice&) = delete;

    /// Takes up a tool, in its track or scenery form, and closes the menus and the stamp picker.
    void choose(Tool tool);
    /// The first press takes up the menu's remembered item; further ones open and close its row.
    void press_menu(ToolMenu menu);
    void choose_from_menu(ToolMenu menu, Tool tool);
    /// The first press takes up the chosen object, if there is one; further ones open and close the picker.
    void press_objects();

    // Each of these closes the menus too.
    void switch_line_type();
    void switch_snap();
    void switch_grid();

    void close_menus();
    void close_row() { row_open_ = false; }
    void close_stamp_picker();
    void close_color_panel();

    Tool tool() const;
    const MenuItem& remembered(ToolMenu menu) const;
    bool is_row_open(ToolMenu menu) const { return row_open_ && armed_ == menu; }
    const ToolSet& tool_set() const { return set_; }

private:
    /// What a rebuilt screen takes over.
    struct Carried {
        std::optional<ToolMenu> armed;
        bool row_open, objects_armed, picker_shown;
    };

    void take_up(Tool tool);
    std::string& memory_of(ToolMenu menu) const;
    void take_over_carried();

    SceneManager& scenes_;
    EditorMemory& memory_;
    Tools& tools_;
    StampPicker& stamps_;
    ColorPicker& colors_;
    const ToolSet& set_;
    std::optional<ToolMenu> armed_;  ///< The menu whose next press opens or closes its row.
    bool row_open_ = false;
    bool objects_armed_ = false;
    std::string object_;  ///< Stays chosen while other tools are in use.
};

}  // namespace kestrane::editor
