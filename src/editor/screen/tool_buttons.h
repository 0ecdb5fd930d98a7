// The buttons that choose tools and pens: the left panel with its two pop-up menus, and the two short rows.
#pragma once

#include <functional>
#include <vector>

#include "editor/screen/panels.h"
#include "editor/screen/swatch_picker.h"
#include "editor/screen/tool_choice.h"

namespace kestrane::editor {

class Canvas;
class DesktopInput;
class Document;

class ToolButtons {
public:
    /// Leaves out the undo and move-and-zoom buttons where `input` stands in for them, so a screen gives its
    /// desktop keys and mouse before it can have a tool column.
    ToolButtons(Game& game, Panels& panels, ToolChoice& choice, Canvas& canvas, Document& document, ColorPicker& colors,
                const DesktopInput& input);
    ToolButtons(const ToolButtons&) = delete;
    ToolButtons& operator=(const ToolButtons&) = delete;

    /// A button that takes up a tool, and is pink while that tool is in use. `stem` is its picture without ".png".
    Image add_tool(const Place& place, Tool tool, std::string_view stem);

    /// Once a frame: has every button show the state that it stands for.
    void update();
    /// Where the screen's other swatches go too.
    SwatchPicker& swatches() { return swatches_; }

    Image line_button, brush_button, line_type_button;

private:
    /// Every press closes the colour panel first.
    Image add_button(const Place& place, std::string_view picture, std::function<void()> on_press);
    Image add_line_tool(const Place& place, Tool tool, std::string_view stem, std::string_view scenery_stem,
                        std::string_view icon);
    Image add_switch(const Place& place, std::string_view off, std::string_view on, std::function<void()> flip,
                     const std::function<bool()>& is_on);
    void add_menu(const Place& place, ToolMenu menu);
    void add_color_swatch();
    void add_size_swatch();
    /// A tap opens or closes the swatch's panel, unless the canvas is blocked on a touch device.
    void add_swatch_tap(const Image& button, Swatch swatch);

    Game& game_;
    Panels& panels_;
    ToolChoice& choice_;
    Canvas& canvas_;
    ColorPicker& colors_;
    SwatchPicker swatches_;
    std::vector<std::function<void()>> painters_;
};

}  // namespace kestrane::editor
