// Checked handles to display objects. Include this where a header only stores or passes them.
#pragma once

#include <memory>
#include <type_traits>

namespace kestrane {

/// Refers to a display object, which its parent group owns. Using a handle is always safe: changes to a removed
/// object, or through an empty handle, have no effect on the screen.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> node) : node_(std::move(node)) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Handle(const Handle<Derived>& other) : node_(other.node_) {}

    /// Whether the object is still in the display tree.
    explicit operator bool() const { return node_ && !node_->removed(); }
    T* operator->() const { return node_ ? node_.get() : &placeholder(); }
    T& operator*() const { return *operator->(); }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return node_ == other.node_;
    }

    /// The same object as a more specific kind; empty when it is of another kind.
    template <class Derived>
    Handle<Derived> as() const {
        return Handle<Derived>(std::dynamic_pointer_cast<Derived>(node_));
    }

private:
    template <class>
    friend class Handle;

    static T& placeholder() {
        static T never_shown;
        return never_shown;
    }

    std::shared_ptr<T> node_;
};

class DisplayNode;
class GroupNode;
class ImageNode;
class ShapeNode;
class TextNode;
class LineNode;
class SegmentsNode;
class SpritesNode;

using Node = Handle<DisplayNode>;
using Group = Handle<GroupNode>;
using Image = Handle<ImageNode>;
using Shape = Handle<ShapeNode>;
using Text = Handle<TextNode>;
using Line = Handle<LineNode>;
using Segments = Handle<SegmentsNode>;
using Sprites = Handle<SpritesNode>;

}  // namespace kestrane
