// A display object that holds others, and makes them. Including this gives the whole display tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/leaves.h"

namespace kestrane {

/// Shows a group only where the picture is white. All beyond its edge counts as black.
struct Mask {
    Picture picture;
    /// The picture's centre, in the group's coordinates; at scale 1 a pixel is a point.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Cuts the white part out of the group instead, as a spotlight does.
    bool inverted = false;
};

class GroupNode : public DisplayNode {
public:
    GroupNode() : DisplayNode(NodeKind::group) {}

    /// Children are shown and touched only inside this box, given in the group's coordinates.
    std::optional<Box> clip;
    /// Groups within a masked group cannot have masks of their own.
    std::optional<Mask> mask;
    /// Draws what lies within `clip` into a picture of one pixel a point first, and then shows that picture
    /// through the group's filter. Costs nothing while the group shows nothing.
    bool snapshot = false;
    /// Takes over a touch on a child once it has moved 5 points; the child's touch is cancelled.
    bool takes_drags = false;

    // Each of these puts a new object on top of the group's other children.
    Group add_group(Vec2 at = {});
    /// A group that clips to a box of this size around its origin.
    Group add_container(Vec2 at, Vec2 size);
    /// A picture of the resource folder; without a size, one pixel is one point.
    Image add_image(std::string_view name, Vec2 at = {}, std::optional<Vec2> size = {});
    Image add_image(Picture picture, Vec2 at = {}, std::optional<Vec2> size = {});
    Shape add_rect(Vec2 at, Vec2 size, Color fill = kWhite);
    Shape add_rounded_rect(Vec2 at, Vec2 size, double corner_radius, Color fill = kWhite);
    Shape add_circle(Vec2 at, double radius, Color fill = kWhite);
    Text add_text(std::string_view text, Vec2 at, double size, Color fill = kWhite);
    Line add_line(Vec2 from, Vec2 to, double thickness, Color fill = kWhite);
    Segments add_segments();
    Sprites add_sprites(Picture picture = nullptr);

    /// A picture of the resource folder, for a mask or for sprites.
    Picture load_picture(std::string_view name) const;

    /// Moves an object here, on top or at an index counted from 0 at the bottom. It keeps its `position`.
    void insert(const Node& child, std::optional<std::size_t> index = {});
    /// Removes every child.
    void clear();
    /// From the bottom up. Copy the list before removing or inserting while walking it.
    const std::vector<Node>& children() const { return children_; }

    /// The clip box, or else the box around the visible children.
    Box local_bounds() const override;

private:
    friend class DisplayNode;

    template <class T>
    Handle<T> add(Vec2 at, Color fill = kWhite);
    void detach(const DisplayNode& child);
    void retire() override;

    std::vector<Node> children_;
};

}  // namespace kestrane
