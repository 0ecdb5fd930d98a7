/*
 * Turns raw touches into one gesture at a time. A first finger begins the gesture that the tool in
 * use asks for, its moves are passed on, and its release finishes it. A further finger freezes or
 * drops the gesture and may pan, zoom or take back an item. The options are stored afresh with
 * each touch, before anything else reads them.
 */
#include "editor/tools/tools.h"

#include <algorithm>

namespace kestrane::editor {
namespace {

constexpr std::size_t kFingersToTakeBack = 3;

/// Whether a finished drag counts as a change even if it left nothing behind.
bool marks_the_drawing(Tool tool) {
    return kind_made_by(tool) || tool == Tool::stamp;
}

}  // namespace

Tools::Tools(Document& document, Clock& clock, CurveCut curve_cut) : bench_(document, clock, curve_cut) {
    // When any portal goes, the next one starts with an entry.
    document.item_changed.connect(lifetime_, [this, portals = document.count(ItemKind::portal)](ItemId) mutable {
        // The lambda keeps the previous count: going from 3 portals to 2 forgets the waiting
        // entry, going from 2 to 3 does not.
        const std::size_t now = bench_.document.count(ItemKind::portal);
        if (now < std::exchange(portals, now)) bench_.waiting_portal.reset();
    });
}

void Tools::touch(TouchPhase phase, Finger finger, const ToolOptions& options) {
    bench_.options = options;
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) return release(phase, finger);
    track(phase, finger);
    if (fingers_.size() > 1) return on_several_fingers();
    if (phase == TouchPhase::began) return begin(finger);
    if (gesture_ && !frozen_) gesture_->follow(finger.position);
}

void Tools::interrupt() {
    drop_gesture();
    fingers_.clear();
    pinch_.end();
}

void Tools::track(TouchPhase phase, Finger finger) {
    if (phase == TouchPhase::began) pinch_.end();
    const auto known = std::ranges::find(fingers_, finger.id, &Finger::id);
    // Not only a new touch can be unknown: after a release the list is empty, and a finger still
    // down is added by its next move, without a gesture.
    if (known == fingers_.end()) {
        fingers_.push_back(finger);
    } else {
        *known = finger;
    }
    // A third finger halts the pinch, except with the tool made for it.
    if (fingers_.size() == 2 || bench_.options.tool == Tool::move_and_zoom) {
        pinch_.apply(bench_.document.camera, fingers_);
    }
}

void Tools::begin(Finger finger) {
    // Both must precede gesture_at(): a new gesture may fill the preview or select an item at
    // once.
    drop_gesture();
    bench_.selection.clear();
    gesture_ = gesture_at(finger.position);
}

/// Lifting any finger ends the whole gesture; one that stays down is taken up anew at its next move.
void Tools::release(TouchPhase phase, Finger finger) {
    if (gesture_ && phase == TouchPhase::ended) {
        // Before interrupt(), which destroys the gesture and clears the preview. A cancelled touch
        // skips this, so finish() is not called.
        gesture_->finish(finger.position);
        if (marks_the_drawing(bench_.options.tool)) bench_.document.edited.emit();
    }
    interrupt();
}

void Tools::on_several_fingers() {
    // Comes by at every event with several fingers, but a gesture that has frozen is not asked
    // again.
    if (gesture_ && !frozen_) frozen_ = gesture_->freeze();
    if (!frozen_) drop_gesture();

    // The entry that this leaves undone keeps the same three fingers from taking a second item.
    const std::optional<ItemKind> kind = kind_made_by(bench_.options.tool);
    Document& document = bench_.document;
    if (fingers_.size() >= kFingersToTakeBack && kind && !document.undo_list().has_undone_entries()) {
        document.take_back(*kind);
    }
}

std::unique_ptr<Gesture> Tools::gesture_at(Vec2 point) {
    switch (const Tool tool = bench_.options.tool) {
        case Tool::lines:
        case Tool::scenery_lines: return begin_line(bench_, point);
        case Tool::brush:
        case Tool::scenery_brush: return begin_brush(bench_, point);
        case Tool::start:
        case Tool::finish: return begin_marker(bench_, point);
        case Tool::stamp: return begin_stamp(bench_, point);
        case Tool::eraser: return begin_erasing(bench_, point);
        case Tool::rotate:
        case Tool::move: return begin_grab(bench_, point);
        default: {
            const std::optional<ItemKind> kind = kind_made_by(tool);
            // A tool that makes no item gets no gesture; its touches are still tracked.
            return kind ? begin_placing(bench_, *kind, point) : nullptr;
        }
    }
}

void Tools::drop_gesture() {
    frozen_ = false;
    if (!gesture_) return;
    // The gesture goes before the preview is cleared, so that none of its timers can touch the
    // preview afterwards.
    gesture_.reset();
    bench_.preview.clear();
}

}  // namespace kestrane::editor
