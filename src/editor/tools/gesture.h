// One drag of one finger with one tool, and all that such a drag works with.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "editor/tools/preview.h"
#include "editor/tools/selection.h"
#include "platform/time/scope.h"

namespace kestrane::editor {

/// The player's choices, as they stand at a touch.
struct ToolOptions {
    Tool tool = Tool::lines;
    bool grid = true;
    bool snap = false;     ///< A new line starts where the last one ended.
    bool scenery = false;  ///< The line type: which lines can be erased and selected.
    Pen pen;
    Box screen{0, 0, 800, 480};  ///< What the window shows.
};

/// How a brush cuts its bent line into lines: equal steps along the curve, and perhaps the last step once more, each
/// editor as its players know it.
struct CurveCut {
    int steps = 10;
    bool last_step_twice = false;

    int lines() const { return steps + (last_step_twice ? 1 : 0); }
};

/// A brush's first drag, which waits to be bent by the second.
struct WaitingCurve {
    ItemId line;
    Vec2 start, end;
};

struct Workbench {
    Workbench(Document& edited, Clock& game_clock, CurveCut cut)
        : document(edited), clock(game_clock), curve_cut(cut), selection(edited) {}

    Vec2 working_point(Vec2 screen) const { return document.camera.working_point(screen, options.grid); }
    Vec2 rounded_point(Vec2 screen) const { return document.camera.rounded_point(screen, options.grid); }
    /// The corners where the panels' toggles sit.
    bool in_bottom_corner(Vec2 screen) const {
        constexpr Vec2 kCorner{110, 120};
        const Box& view = options.screen;
        const bool at_a_side = screen.x <= view.left + kCorner.x || screen.x >= view.right - kCorner.x;
        return at_a_side && screen.y >= view.bottom - kCorner.y;
    }

    Document& document;
    Clock& clock;
    const CurveCut curve_cut;
    Selection selection;
    Preview preview;
    ToolOptions options;
    /// Reads the chosen object; nothing when there is none.
    std::function<std::optional<Level>()> load_stamp;

    // What one drag leaves for the next.
    std::optional<Vec2> snap_point;
    std::optional<WaitingCurve> waiting_curve;
    std::optional<ItemId> waiting_portal;  ///< An entry without its exit.
    double last_aim = 0;                   ///< Degrees; an aimed item that is placed by a tap takes it over.
    Vec2 line_extent;                      ///< Of the line last drawn, for the readouts.
};

/// Begins when it is made. Points are screen points. The preview is cleared after it.
class Gesture {
public:
    explicit Gesture(Workbench& bench) : bench_(bench) {}
    virtual ~Gesture() = default;

    virtual void follow(Vec2 point) = 0;
    virtual void finish(Vec2 point) = 0;
    /// A second finger came down. True when the gesture stands still and is finished by the next release; otherwise
    /// it is abandoned.
    virtual bool freeze() { return false; }

protected:
    Workbench& bench_;
};

// Each gives null where the tool has nothing to do.
std::unique_ptr<Gesture> begin_line(Workbench& bench, Vec2 point);
std::unique_ptr<Gesture> begin_brush(Workbench& bench, Vec2 point);
std::unique_ptr<Gesture> begin_placing(Workbench& bench, ItemKind kind, Vec2 point);
std::unique_ptr<Gesture> begin_marker(Workbench& bench, Vec2 point);
std::unique_ptr<Gesture> begin_stamp(Workbench& bench, Vec2 point);
std::unique_ptr<Gesture> begin_erasing(Workbench& bench, Vec2 point);
std::unique_ptr<Gesture> begin_grab(Workbench& bench, Vec2 point);

}  // namespace kestrane::editor
