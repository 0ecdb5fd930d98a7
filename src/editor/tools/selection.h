// The item that the rotate or move tool has picked, and the changes that panels and keys make to it.
#pragma once

#include <functional>
#include <optional>

#include "editor/document/document.h"

namespace kestrane::editor {

/// One end of an item.
struct Handhold {
    ItemId id;
    End end = End::entry;

    friend bool operator==(const Handhold&, const Handhold&) = default;
};

class Selection {
public:
    explicit Selection(Document& document) : document_(document) {}

    void select(Handhold handhold);
    /// Shows the frame around an item that the panels must leave alone.
    void frame_only(Handhold handhold);
    void clear() { held_.reset(); }

    /// Null when nothing is selected, or the item has gone since.
    const Item* item() const { return held_ ? document_.find(held_->id) : nullptr; }
    End end() const { return held_ ? held_->end : End::entry; }

    // These act on a selected line only.
    void recolor(Color color);
    void resize(double size, bool rounded);
    /// Rounds the line's ends and shows it longer.
    void lengthen(double length);
    void shorten(double length);

    bool has_switch() const;
    /// The next type of a way, or the other size of a portal that has both its ends.
    void flip_switch();

    /// A line was selected: the pen takes after it.
    Signal<const Pen&> line_picked;

private:
    void edit_line(const std::function<void(Item&)>& edit);

    Document& document_;
    std::optional<Handhold> held_;
    bool editable_ = false;
};

}  // namespace kestrane::editor
