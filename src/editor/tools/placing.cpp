// The tools that put objects of play, the start, the finish and whole stamps into the drawing.
#include "editor/document/level_items.h"
#include "editor/tools/gesture.h"

namespace kestrane::editor {
namespace {

// The two fingers of a pinch never land together; these pauses keep the first from showing or moving anything.
constexpr double kPreviewDelayMs = 100;
constexpr double kMarkerDelayMs = 50;

// Base of the drags that put down one item. The constructor shows the item at the origin and moves
// it by `offset`, so following the finger needs no new item list. It stays hidden for the first
// 100 ms; a second finger in that time drops the gesture, and `scope_` with the pending timer goes
// too.
class Placing : public Gesture {
public:
    Placing(Workbench& bench, ItemKind kind, Vec2 point) : Gesture(bench), kind_(kind), scope_(bench.clock) {
        bench.preview.show({Item::object(kind, {})});
        bench.preview.offset = bench.working_point(point);
        bench.preview.visible = false;
        scope_.after(kPreviewDelayMs, [&bench] { bench.preview.visible = true; });
    }

protected:
    ItemKind kind_;

private:
    Scope scope_;
};

/// The item follows the finger and lands where it lifts.
class Carrying : public Placing {
public:
    using Placing::Placing;

    void follow(Vec2 point) override { bench_.preview.offset = bench_.working_point(point); }

    void finish(Vec2 point) override {
        const ItemId id = bench_.document.add(Item::object(kind_, {bench_.working_point(point)}));
        // Remembers the entry, so that the next portal drag gives this item its exit instead of
        // adding another portal.
        if (kind_ == ItemKind::portal) bench_.waiting_portal = id;
    }
};

class CarryingExit : public Carrying {
public:
    CarryingExit(Workbench& bench, Vec2 point) : Carrying(bench, ItemKind::portal, point) {
        // Looked up without a null check: begin_placing() comes here only while `waiting_portal`
        // is set, and Tools resets that as soon as the number of portals falls.
        bench.preview.link_from = bench.document.find(*bench.waiting_portal)->place.position;
    }

    void finish(Vec2 point) override {
        // Taken out first, so that the portal drag after this one begins with an entry again.
        const std::optional<ItemId> entry = std::exchange(bench_.waiting_portal, std::nullopt);
        if (!entry) return;  // Undone in mid-drag.
        Item portal = *bench_.document.find(*entry);
        portal.exit = {bench_.working_point(point)};
        bench_.document.replace(*entry, portal);
    }
};

/// The item stays where the finger landed and points at the finger.
class Aiming : public Placing {
public:
    Aiming(Workbench& bench, ItemKind kind, Vec2 point)
        : Placing(bench, kind, point), at_(bench.working_point(point)) {}

    // The offset stays at the landing point; only the item is rebuilt, with its new angle.
    void follow(Vec2 point) override {
        bench_.last_aim = aim(at_, bench_.working_point(point));
        bench_.preview.show({Item::object(kind_, {{}, bench_.last_aim})});
    }

    // The release point is ignored: the angle is that of the last move or, after a tap without
    // one, what an earlier drag left in `last_aim`.
    void finish(Vec2) override { bench_.document.add(Item::object(kind_, {at_, bench_.last_aim})); }

private:
    Vec2 at_;
};

// Works on the document itself, without a preview. During the first 50 ms moves are only
// remembered; then the timer places the marker at the latest point, and from there on each
// accepted move places it at once.
class MovingMarker : public Gesture {
public:
    MovingMarker(Workbench& bench, Vec2 point)
        : Gesture(bench), is_finish_(bench.options.tool == Tool::finish), point_(point), scope_(bench.clock) {
        delay_ = scope_.after(kMarkerDelayMs, [this] { place(); });
    }

    void follow(Vec2 point) override {
        // `point_` keeps the last position outside the corner, so a finish dragged into it stays
        // there, on release too.
        if (is_finish_ && bench_.in_bottom_corner(point)) return;
        point_ = point;
        if (!delay_.active()) place();
    }

    // Needed for a tap shorter than the delay, whose timer has placed nothing yet.
    void finish(Vec2) override { place(); }

private:
    void place() {
        const Vec2 at = bench_.working_point(point_);
        is_finish_ ? bench_.document.set_finish(at) : bench_.document.set_start(at);
    }

    bool is_finish_;
    Vec2 point_;
    Scope scope_;
    Timer delay_;
};

class Stamping : public Gesture {
public:
    Stamping(Workbench& bench, Vec2 point) : Gesture(bench) {
        // With no loader, or nothing chosen, `items_` stays empty and the drag shows and adds
        // nothing.
        if (const std::optional<Level> object = bench.load_stamp ? bench.load_stamp() : std::nullopt) {
            // Kept relative to the anchor: with the anchor at (100, 50), an item at (120, 50) is
            // stored at (20, 0), and a drop at (300, 200) puts it at (320, 200).
            for (const Item& item : items_of(*object)) items_.push_back(item.shifted(-object->anchor.value_or(Vec2{})));
        }
        bench.preview.show(items_);
        bench.preview.offset = bench.rounded_point(point);
    }

    void follow(Vec2 point) override { bench_.preview.offset = bench_.rounded_point(point); }

    void finish(Vec2 point) override {
        bench_.document.undo_list().push(Tool::stamp);
        if (bench_.in_bottom_corner(point)) return;
        const Vec2 anchor = bench_.rounded_point(point);
        for (const Item& item : items_) bench_.document.add(item.shifted(anchor));
    }

private:
    std::vector<Item> items_;  ///< Around the object's anchor.
};

}  // namespace

std::unique_ptr<Gesture> begin_placing(Workbench& bench, ItemKind kind, Vec2 point) {
    if (kind == ItemKind::portal && bench.waiting_portal) return std::make_unique<CarryingExit>(bench, point);
    if (traits_of(kind).drag == PlacingDrag::aims) return std::make_unique<Aiming>(bench, kind, point);
    return std::make_unique<Carrying>(bench, kind, point);
}

std::unique_ptr<Gesture> begin_marker(Workbench& bench, Vec2 point) {
    // Without a gesture, a touch in these corners leaves the finish where it is; the start has no
    // such limit.
    if (bench.options.tool == Tool::finish && bench.in_bottom_corner(point)) return nullptr;
    return std::make_unique<MovingMarker>(bench, point);
}

std::unique_ptr<Gesture> begin_stamp(Workbench& bench, Vec2 point) {
    return std::make_unique<Stamping>(bench, point);
}

}  // namespace kestrane::editor
