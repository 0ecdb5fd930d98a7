/*
 * Keeps hold of an item by its id and looks it up anew for each use, so an item that has gone is
 * simply no selection. Changes are made to a copy, which then replaces the original in the
 * document. Line edits all pass through one gate that turns away other items and lines that are
 * merely framed.
 */
#include "editor/tools/selection.h"

namespace kestrane::editor {
namespace {

WayType next(WayType type) {
    if (type == WayType::go) return WayType::stop;
    return type == WayType::stop ? WayType::back : WayType::go;
}

}  // namespace

void Selection::select(Handhold handhold) {
    held_ = handhold;
    editable_ = true;
    // Emitted last, so that listeners already see the new selection; they get a copy of the pen,
    // not a reference into the document.
    if (const Item* line = item(); line && line->is_line()) line_picked.emit(Pen(line->pen));
}

void Selection::frame_only(Handhold handhold) {
    held_ = handhold;
    editable_ = false;
}

void Selection::recolor(Color color) {
    edit_line([&](Item& line) { line.pen.color = color; });
}

void Selection::resize(double size, bool rounded) {
    edit_line([&](Item& line) {
        line.pen.size = size;
        line.pen.rounded = rounded;
        line.stretch = 0;
    });
}

void Selection::lengthen(double length) {
    edit_line([&](Item& line) {
        // Round ends are already longer by the line's own size.
        line.stretch += line.pen.rounded ? length : length - line.pen.size;
        line.pen.rounded = true;
    });
}

void Selection::shorten(double length) {
    edit_line([&](Item& line) {
        // A line no longer than `length` is left alone, so it can't shrink to nothing.
        if (line.extent().x > length) line.stretch -= length;
    });
}

bool Selection::has_switch() const {
    return item() && (item()->kind == ItemKind::way || item()->kind == ItemKind::portal);
}

void Selection::flip_switch() {
    if (!has_switch()) return;
    Item flipped = *item();
    if (flipped.kind == ItemKind::way) flipped.way_type = next(flipped.way_type);
    // Only a portal with an exit changes size.
    if (flipped.exit) flipped.small = !flipped.small;
    document_.replace(held_->id, flipped);
}

void Selection::edit_line(const std::function<void(Item&)>& edit) {
    if (!editable_ || !item() || !item()->is_line()) return;
    Item line = *item();
    edit(line);
    document_.replace(held_->id, line);
}

}  // namespace kestrane::editor
