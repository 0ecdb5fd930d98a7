// The tools that act on what is already there: the eraser, and moving and turning.
#include "editor/tools/gesture.h"

namespace kestrane::editor {
namespace {

/// Lines of the type that the player is not working on are out of the eraser's and the move tool's reach.
bool in_reach(const Item& item, const ToolOptions& options) {
    return !item.is_line() || (item.kind == ItemKind::scenery_line) == options.scenery;
}

/// The newest item under a screen point that is in reach, or that is not.
std::optional<Handhold> item_under(const Workbench& bench, Vec2 point, bool reachable) {
    const Vec2 world = bench.document.camera.to_world(point);
    std::optional<Handhold> found;
    for (const ItemId id : bench.document.items_in(Box::between(world, world))) {
        const Item& item = *bench.document.find(id);
        const std::optional<End> end = item.end_at(world);
        if (end && in_reach(item, bench.options) == reachable) found = {id, *end};
    }
    return found;
}

class Erasing : public Gesture {
public:
    Erasing(Workbench& bench, Vec2 point) : Gesture(bench), last_(point) {}

    /// Tries every screen point of the way, since a quick finger jumps over a thin line between two events.
    void follow(Vec2 point) override {
        Document& document = bench_.document;
        const Vec2 from = document.camera.to_world(last_);
        const Vec2 to = document.camera.to_world(point);
        const double steps = std::ceil(distance(std::exchange(last_, point), point));
        for (const ItemId id : document.items_in(Box::between(from, to))) {
            const Item& item = *document.find(id);
            if (in_reach(item, bench_.options) && lies_on_the_way(item, from, to, steps)) document.erase(id);
        }
    }

    void finish(Vec2) override {}

private:
    static bool lies_on_the_way(const Item& item, Vec2 from, Vec2 to, double steps) {
        for (int step = 1; step <= steps; ++step) {
            if (item.end_at(lerp(from, to, step / steps))) return true;
        }
        return false;
    }

    Vec2 last_;
};

/// A drag that began on empty canvas selects what it passes over.
class Brushing : public Gesture {
public:
    using Gesture::Gesture;

    void follow(Vec2 point) override {
        if (const auto handhold = item_under(bench_, point, true)) bench_.selection.select(*handhold);
    }

    void finish(Vec2) override {}
};

class Grab : public Gesture {
public:
    Grab(Workbench& bench, Handhold handhold, Vec2 point)
        : Gesture(bench),
          held_(handhold),
          original_(*bench.document.find(handhold.id)),
          turns_(bench.options.tool == Tool::rotate),
          grabbed_at_(bench.working_point(point)) {}

    void follow(Vec2 point) override {
        if (turns_ && !traits_of(original_.kind).turnable) return;
        const Placement was = original_.placement(held_.end);
        const Vec2 finger = bench_.working_point(point);
        Item item = original_;
        if (turns_) {
            const double swept = (finger - was.position).angle() - (grabbed_at_ - was.position).angle();
            item.turn_to(held_.end, was.rotation + swept);
        } else {
            item.move_to(held_.end, was.position + finger - grabbed_at_);
        }
        bench_.document.replace(held_.id, item);
    }

    /// The ends of a turned line trade places.
    void finish(Vec2) override {
        const Item* turned = bench_.document.find(held_.id);
        if (!turns_ || !turned || !turned->is_line()) return;
        Item line = *turned;
        std::swap(line.start, line.end);
        bench_.document.replace(held_.id, line);
    }

private:
    Handhold held_;
    Item original_;
    bool turns_;
    Vec2 grabbed_at_;
};

}  // namespace

std::unique_ptr<Gesture> begin_erasing(Workbench& bench, Vec2 point) {
    return std::make_unique<Erasing>(bench, point);
}

std::unique_ptr<Gesture> begin_grab(Workbench& bench, Vec2 point) {
    if (const auto handhold = item_under(bench, point, true)) {
        bench.selection.select(*handhold);
        return std::make_unique<Grab>(bench, *handhold, point);
    }
    if (const auto line = item_under(bench, point, false); line && bench.options.tool == Tool::rotate) {
        bench.selection.frame_only(*line);
        return std::make_unique<Grab>(bench, *line, point);
    }
    return std::make_unique<Brushing>(bench);
}

}  // namespace kestrane::editor
