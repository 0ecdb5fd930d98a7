// The display objects of one item.
#pragma once

#include "editor/document/item.h"
#include "platform/display/group.h"

namespace kestrane::editor {

/// Where items are drawn, from the bottom up; in world units.
struct ItemLayers {
    /// Adds the three to `parent`.
    explicit ItemLayers(const Group& parent);

    void clear() const;

    Group links;    ///< Between the ends of portals.
    Group scenery;  ///< Scenery lines and the objects of play.
    Group track;
};

/// A thin red line between two things that belong together.
Line add_link(const Group& parent, Vec2 from, Vec2 to);

/// Dropping it leaves the objects on their layers.
class ItemView {
public:
    /// Makes what is missing on top of its layer, and brings the rest up to date where it lies.
    void show(const Item& item, const ItemLayers& layers);
    /// Shows a portal's exit alone, at the item's own place.
    void show_as_exit(const Item& portal, const ItemLayers& layers);
    void set_visible(bool visible) const { body_->visible = visible; }
    void remove() const;

private:
    Node body_, exit_;
    Line link_;
};

}  // namespace kestrane::editor
