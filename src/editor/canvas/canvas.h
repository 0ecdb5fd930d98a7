// The drawing area: background, grid, the document's items and markers, and the tools that work on them.
// It follows the tool, the pen and the switches of `gWS`, and knows nothing of the buttons that set them.
#pragma once

#include <functional>

#include "editor/canvas/drawing_view.h"
#include "editor/canvas/tool_overlay.h"
#include "editor/tools/tools.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

class Canvas {
public:
    /// The brush cuts its curves by `curve_cut`.
    Canvas(Game& game, const Group& parent, Document& document, CurveCut curve_cut);

    /// While it says yes, touches neither draw nor zoom.
    std::function<bool()> is_blocked = [] { return false; };
    /// A finger came down on the canvas, or moved over it.
    Signal<TouchPhase> touched;

    Tools& tools() { return tools_; }
    /// Real touches come here by themselves.
    void touch(TouchPhase phase, Finger finger);

    const Group& view() const { return view_; }
    /// Stands at the start, in world units: the place for the rider's figure.
    const Group& rider_layer() const { return rider_; }
    /// The grid cursor shows where a click at this screen point would land.
    void point_at(Vec2 pointer) { pointer_ = pointer; }
    /// Puts a world point in the middle of the screen, at 100%.
    void centre_on(Vec2 point);
    /// Grid, cursor, selection frame, rider and anchor: all that helps with drawing but is no part of the picture.
    void show_aids(bool shown);

private:
    void update();
    ToolOptions options() const;
    void pick_color(Vec2 point);

    Game& game_;
    Document& document_;
    Tools tools_;
    Group view_;
    Shape back_, grid_;
    Group world_;
    DrawingView drawing_;
    Image start_mark_, fin_mark_;
    Group rider_;
    ToolOverlay overlay_;
    Image cursor_;
    std::optional<Vec2> pointer_;
    bool aids_shown_ = true;
    Scope scope_;
};

}  // namespace kestrane::editor
