// The line tools and the brushes.
#include <algorithm>

#include "editor/tools/gesture.h"

namespace kestrane::editor {
namespace {

constexpr double kShortestLine = 6;
constexpr Color kCurvePreviewColor{0, 0.63, 0.87};

// A drag that draws one straight line. The tool and the start are fixed when it begins, while the
// pen is read anew for each line built.
class Stroke : public Gesture {
public:
    Stroke(Workbench& bench, Vec2 point, bool to_be_bent)
        : Gesture(bench),
          tool_(bench.options.tool),
          to_be_bent_(to_be_bent),
          start_(bench.options.snap && bench.snap_point ? *bench.snap_point : bench.working_point(point)) {}

    void follow(Vec2 point) override {
        const Item line = line_to(point);
        bench_.line_extent = {std::abs(line.end.x - start_.x), std::abs(line.end.y - start_.y)};
        bench_.preview.show({line});
    }

    // Length is measured to the working point, before the end is rounded. From (0, 0), a drag to
    // (3, 4) is 5 long and adds nothing, while one to (6, 0) is kept. A line too short also leaves
    // the snap point and the waiting curve untouched.
    void finish(Vec2 point) override {
        follow(point);
        const Vec2 reached = bench_.working_point(point);
        if (distance(start_, reached) < kShortestLine) return;
        const Item line = line_to(point);
        const ItemId id = bench_.document.add(line, tool_);
        // With snapping on, the next stroke starts exactly here, so the lines join.
        bench_.snap_point = line.end;
        if (to_be_bent_) bench_.waiting_curve = {id, start_, reached};
    }

private:
    Item line_to(Vec2 point) const {
        return Item::line(*kind_made_by(tool_), start_, bench_.rounded_point(point), bench_.options.pen);
    }

    Tool tool_;
    bool to_be_bent_;
    Vec2 start_;
};

// The drag after a brush stroke: it pulls that line into a curve, with the dragged point as the
// control point. It works on its own copy of the waiting curve, which must be set when it is
// built.
class Bend : public Gesture {
public:
    explicit Bend(Workbench& bench) : Gesture(bench), tool_(bench.options.tool), curve_(*bench.waiting_curve) {}

    void follow(Vec2 point) override {
        control_ = bench_.working_point(point);
        Pen pen = bench_.options.pen;
        pen.color = kCurvePreviewColor;
        bench_.preview.show(segments(pen));
        bench_.preview.replaces = curve_.line;
    }

    // Succeeds only once follow() has set a control point. From then on finish() keeps that point
    // and ignores its own.
    bool freeze() override { return frozen_ = control_.has_value(); }

    void finish(Vec2 point) override {
        if (!frozen_) control_ = bench_.working_point(point);
        // Cleared before the early return, so a line is offered for bending only once, even if
        // nothing comes of it.
        bench_.waiting_curve.reset();
        Document& document = bench_.document;
        if (!document.is_last_of_its_kind(curve_.line)) return;  // Undone in mid-drag.
        // Takes back the last item of the kind, without naming it, so the check above must come
        // first or another line could be removed.
        document.take_back(*kind_made_by(tool_));
        for (const Item& segment : segments(bench_.options.pen)) document.add(segment, tool_);
    }

private:
    // Needs `control_` to be set. The cut may ask for more lines than steps, and the last step is
    // then repeated: 4 steps and 5 lines give the steps 0, 1, 2, 3, 3, so the curve's last piece
    // is added twice.
    std::vector<Item> segments(const Pen& pen) const {
        const CurveCut& cut = bench_.curve_cut;
        const auto at = [&](int step) {
            return bezier(curve_.start, *control_, curve_.end, static_cast<double>(step) / cut.steps);
        };
        std::vector<Item> lines;
        lines.reserve(static_cast<std::size_t>(cut.lines()));
        for (int i = 0; i < cut.lines(); ++i) {
            const int step = std::min(i, cut.steps - 1);
            lines.push_back(Item::line(*kind_made_by(tool_), at(step), at(step + 1), pen));
        }
        return lines;
    }

    Tool tool_;
    WaitingCurve curve_;
    std::optional<Vec2> control_;
    bool frozen_ = false;
};

// The first test must stay first, as the second uses the result of find() unchecked. A brush that
// makes another kind of line cannot bend this one.
bool can_be_bent(const Workbench& bench, const WaitingCurve& curve) {
    return bench.document.is_last_of_its_kind(curve.line) &&
           bench.document.find(curve.line)->kind == kind_made_by(bench.options.tool);
}

}  // namespace

std::unique_ptr<Gesture> begin_line(Workbench& bench, Vec2 point) {
    return std::make_unique<Stroke>(bench, point, false);
}

// Drags alternate: one draws a line, the next bends it. A waiting curve that can no longer be bent
// is dropped, and the drag draws a new line.
std::unique_ptr<Gesture> begin_brush(Workbench& bench, Vec2 point) {
    if (bench.waiting_curve && can_be_bent(bench, *bench.waiting_curve)) return std::make_unique<Bend>(bench);
    bench.waiting_curve.reset();
    return std::make_unique<Stroke>(bench, point, true);
}

}  // namespace kestrane::editor
