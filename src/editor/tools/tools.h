// Hands the touches on the canvas to the tool in use, and two fingers to pan and zoom. It draws nothing itself.
#pragma once

#include <memory>
#include <vector>

#include "editor/document/pinch.h"
#include "editor/tools/gesture.h"
#include "platform/display/touch.h"

namespace kestrane::editor {

class Tools {
public:
    Tools(Document& document, Clock& clock, CurveCut curve_cut);

    void touch(TouchPhase phase, Finger finger, const ToolOptions& options);
    /// Drops the drag in progress and forgets the fingers: something else has taken over.
    void interrupt();
    /// The brush starts again with a straight line.
    void abandon_curve() { bench_.waiting_curve.reset(); }

    Workbench& bench() { return bench_; }
    const Workbench& bench() const { return bench_; }
    Selection& selection() { return bench_.selection; }

private:
    void track(TouchPhase phase, Finger finger);
    void begin(Finger finger);
    void release(TouchPhase phase, Finger finger);
    void on_several_fingers();
    std::unique_ptr<Gesture> gesture_at(Vec2 point);
    void drop_gesture();

    Workbench bench_;
    std::vector<Finger> fingers_;
    Pinch pinch_;
    std::unique_ptr<Gesture> gesture_;
    bool frozen_ = false;
    LifetimeOwner lifetime_;
};

}  // namespace kestrane::editor
