/*
 * Builds and rearranges the tree of display objects. Every `add_` method ends in `add`, which
 * links the new child both ways, through `children_` and `parent_`, and then sets the fields of
 * its kind. `insert` moves an existing child here from its old parent, while `clear` and `retire`
 * take down whole subtrees. The order of `children_` is the order of display, the last on top.
 */
#include "platform/display/group.h"

#include <utility>

#include "platform/display/assets.h"

namespace kestrane {

template <class T>
Handle<T> GroupNode::add(Vec2 at, Color fill) {
    Handle<T> child(std::make_shared<T>());
    child->position = at;
    child->color = fill;
    // A removed group still returns a usable object, but one with no parent or assets, so callers
    // need no check of their own.
    if (!removed()) {
        child->assets_ = assets_;
        child->parent_ = this;
        children_.push_back(child);
    }
    return child;
}

Group GroupNode::add_group(Vec2 at) {
    return add<GroupNode>(at);
}

Group GroupNode::add_container(Vec2 at, Vec2 size) {
    Group container = add_group(at);
    container->clip = Box::around({}, size);
    return container;
}

Image GroupNode::add_image(std::string_view name, Vec2 at, std::optional<Vec2> size) {
    return add_image(load_picture(name), at, size);
}

Image GroupNode::add_image(Picture picture, Vec2 at, std::optional<Vec2> size) {
    Image image = add<ImageNode>(at);
    // A given size wins; otherwise the picture's own is used, or zero when there is no picture.
    image->size = size.value_or(picture ? picture->size() : Vec2{});
    image->picture = std::move(picture);
    return image;
}

Shape GroupNode::add_rect(Vec2 at, Vec2 size, Color fill) {
    return add_rounded_rect(at, size, 0, fill);
}

Shape GroupNode::add_rounded_rect(Vec2 at, Vec2 size, double corner_radius, Color fill) {
    Shape shape = add<ShapeNode>(at, fill);
    shape->size = size;
    shape->corner_radius = corner_radius;
    return shape;
}

Shape GroupNode::add_circle(Vec2 at, double radius, Color fill) {
    return add_rounded_rect(at, {2 * radius, 2 * radius}, radius, fill);
}

Text GroupNode::add_text(std::string_view text, Vec2 at, double size, Color fill) {
    Text label = add<TextNode>(at, fill);
    label->text = text;
    label->size = size;
    return label;
}

Line GroupNode::add_line(Vec2 from, Vec2 to, double thickness, Color fill) {
    // The line's position stays at the origin, so its points are in the group's coordinates.
    Line line = add<LineNode>({}, fill);
    line->points = {from, to};
    line->thickness = thickness;
    return line;
}

Segments GroupNode::add_segments() {
    return add<SegmentsNode>({});
}

Sprites GroupNode::add_sprites(Picture picture) {
    Sprites sprites = add<SpritesNode>({});
    sprites->picture = std::move(picture);
    return sprites;
}

Picture GroupNode::load_picture(std::string_view name) const {
    return assets_ ? assets_->pictures.get(name) : nullptr;
}

void GroupNode::insert(const Node& child, std::optional<std::size_t> index) {
    if (removed() || !child) return;
    // Refuses to put a group into itself or into one of its own descendants, which would close the
    // tree into a loop.
    for (const DisplayNode* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == &*child) return;
    }
    Node moved = child;  // `child` may be the very entry that is about to be erased.
    moved->parent_->detach(*moved);
    moved->parent_ = this;
    // Counted after the child has left its old place: moving A to index 2 in A, B, C gives B, C,
    // A. An index beyond the end means on top.
    const std::size_t place = std::min(index.value_or(children_.size()), children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
}

void GroupNode::clear() {
    // The list is emptied and every child unlinked before the first `retire`, so nothing that runs
    // from there finds a half-cleared group.
    const std::vector<Node> leaving = std::exchange(children_, {});
    for (const Node& child : leaving) child->parent_ = nullptr;
    for (const Node& child : leaving) child->retire();
}

Box GroupNode::local_bounds() const {
    if (clip) return *clip;
    std::optional<Box> bounds;
    for (const Node& child : children_) {
        const Box own = child->local_bounds();
        // Hidden and empty children are left out, as an empty box would otherwise stretch the
        // bounds to that child's position.
        if (!child->visible || own == Box{}) continue;
        const Box box = child->transform()(own);
        bounds = bounds ? bounds->joined(box) : box;
    }
    return bounds.value_or(Box{});
}

// The child must be in the list. Its `parent_` is left as it was, for the caller to set.
void GroupNode::detach(const DisplayNode& child) {
    // Searched from the top, where short-lived objects are.
    const auto found = std::find_if(children_.rbegin(), children_.rend(), [&](const Node& n) { return &*n == &child; });
    // The base of a reverse iterator lies one past its element, hence the step before converting.
    children_.erase(std::next(found).base());
}

void GroupNode::retire() {
    DisplayNode::retire();
    // Retires each child in turn, and so the whole subtree.
    clear();
}

}  // namespace kestrane
