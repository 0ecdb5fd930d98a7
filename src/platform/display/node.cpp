/*
 * Keeps an object's ties to the display tree: its parent, its place among its siblings and its
 * listeners. Removal detaches it from the parent, then clears the assets pointer that `removed`
 * tests, so a second removal or a new listener does nothing.
 */
#include "platform/display/node.h"

#include "platform/display/group.h"

namespace kestrane {

Group DisplayNode::parent() const {
    return parent_ ? Group(std::static_pointer_cast<GroupNode>(parent_->shared_from_this())) : Group();
}

void DisplayNode::remove() {
    if (removed()) return;
    // The parent may hold the last reference, and `retire` still has to run on this object after
    // `detach`.
    const auto keep_until_done = shared_from_this();
    if (parent_) parent_->detach(*this);
    retire();
}

void DisplayNode::retire() {
    assets_ = nullptr;
    parent_ = nullptr;
    clear_listeners();
}

void DisplayNode::to_front() {
    if (parent_) parent_->insert(Node(shared_from_this()));
}

void DisplayNode::to_back() {
    if (parent_) parent_->insert(Node(shared_from_this()), 0);
}

bool DisplayNode::is_shown() const {
    return !removed() && visible && alpha > 0 && (!parent_ || parent_->is_shown());
}

Transform DisplayNode::screen_transform() const {
    return parent_ ? parent_->screen_transform() * transform() : transform();
}

void DisplayNode::on_touch(TouchListener listener) {
    if (!removed()) touch_listeners_.push_back(std::move(listener));
}

void DisplayNode::on_tap(TapListener listener) {
    if (!removed()) tap_listeners_.push_back(std::move(listener));
}

void DisplayNode::block_touches() {
    on_touch([](const TouchEvent&) { return true; });
    on_tap([](const TapEvent&) { return true; });
}

void DisplayNode::clear_listeners() {
    // Moved out first: what a listener captured may reach this object again while it is destroyed.
    const auto touch = std::move(touch_listeners_);
    // Both member lists are empty by now, before either local is destroyed at the closing brace.
    const auto tap = std::move(tap_listeners_);
}

Box DisplayNode::anchored(Vec2 size) const {
    // With an anchor of (0.5, 0.5), a 40 by 20 object has its corner at (-20, -10).
    const Vec2 corner{-size.x * anchor.x, -size.y * anchor.y};
    return Box::between(corner, corner + size);
}

}  // namespace kestrane
