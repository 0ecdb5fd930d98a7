// One line or object of a drawing, and its geometry.
#pragma once

#include <optional>
#include <string_view>

#include "editor/document/item_kinds.h"
#include "level_file/level.h"

namespace kestrane::editor {

/// What new lines look like.
struct Pen {
    Color color = kDefaultTrackColor;
    double size = kDefaultLineThickness;
    bool rounded = false;

    friend bool operator==(const Pen&, const Pen&) = default;
};

/// Only a portal has two.
enum class End { entry, exit };

struct Item {
    ItemKind kind = ItemKind::track_line;

    // Lines.
    Vec2 start, end;
    Pen pen;
    double stretch = 0;  ///< Extra length that is shown but never saved.

    // Objects of play.
    Placement place;
    std::optional<Placement> exit;  ///< Of a portal, once it is placed.
    bool small = false;             ///< Of a portal.
    WayType way_type = WayType::go;

    static Item line(ItemKind kind, Vec2 start, Vec2 end, const Pen& pen);
    static Item object(ItemKind kind, Placement place);

    friend bool operator==(const Item&, const Item&) = default;
    bool is_line() const { return traits_of(kind).shape == ItemShape::line; }

    /// The centre and rotation of what is drawn for one end.
    Placement placement(End which = End::entry) const;
    /// Width and height of what is drawn for one end, before its rotation.
    Vec2 extent() const;
    Box bounds(End which) const;
    /// Around both ends.
    Box bounds() const;
    /// The end that is drawn over a world point; the exit lies on top.
    std::optional<End> end_at(Vec2 point) const;

    void move_to(End which, Vec2 centre);
    /// A line turns about its middle and keeps its length.
    void turn_to(End which, double rotation);
    Item shifted(Vec2 offset) const;
};

std::string_view picture_of(const Item& item, End which);

/// The rotation that points a picture's top from one point towards another; 180 when they are the same.
double aim(Vec2 from, Vec2 towards);

}  // namespace kestrane::editor
