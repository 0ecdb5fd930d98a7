// What every display object has. The tree is plain data: set a field and the next drawing shows it.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/display/filter.h"
#include "platform/display/handle.h"
#include "platform/display/touch.h"

namespace kestrane {

struct Assets;

enum class NodeKind { group, image, shape, text, line, segments, sprites };

class DisplayNode : public std::enable_shared_from_this<DisplayNode> {
public:
    explicit DisplayNode(NodeKind kind = NodeKind::shape) : kind_(kind) {}
    DisplayNode(const DisplayNode&) = delete;
    DisplayNode& operator=(const DisplayNode&) = delete;
    virtual ~DisplayNode() = default;

    /// In the parent's coordinates.
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
    double alpha = 1;
    bool visible = true;
    /// Takes touches even while it is invisible or at alpha 0.
    bool hit_testable = false;
    /// The point of an image, shape or text that lies at `position`: (0, 0) top left, (1, 1) bottom right.
    Vec2 anchor{0.5, 0.5};
    /// The fill of a shape, text or line; the tint of an image. Groups ignore it.
    Color color = kWhite;
    /// On a group it applies to every descendant without a filter of its own.
    Filter filter;

    void set_scale(double both) { scale = {both, both}; }

    NodeKind kind() const { return kind_; }
    Group parent() const;
    /// Takes the object, with its children and listeners, out of the tree for good.
    void remove();
    bool removed() const { return assets_ == nullptr; }
    void to_front();
    void to_back();
    /// Whether it and all its parents are visible and above alpha 0.
    bool is_shown() const;

    /// In its own coordinates, before scale and rotation.
    virtual Box local_bounds() const { return {}; }
    double width() const { return local_bounds().width(); }
    double height() const { return local_bounds().height(); }
    /// The box that it covers on the screen.
    Box screen_bounds() const { return screen_transform()(local_bounds()); }
    /// Whether a point in its own coordinates lies on it.
    virtual bool covers(Vec2 local) const { return local_bounds().contains(local); }

    Transform transform() const { return Transform::placing(position, rotation, scale); }
    Transform screen_transform() const;
    Vec2 to_screen(Vec2 local = {}) const { return screen_transform()(local); }
    Vec2 to_local(Vec2 screen) const { return screen_transform().inverse()(screen); }

    /// Listeners live as long as the object. A group's listeners hear of touches on any of its children that the
    /// children did not consume.
    void on_touch(TouchListener listener);
    void on_tap(TapListener listener);
    /// Consumes every touch and tap, as a veil behind a dialog does.
    void block_touches();
    void clear_listeners();
    const std::vector<TouchListener>& touch_listeners() const { return touch_listeners_; }
    const std::vector<TapListener>& tap_listeners() const { return tap_listeners_; }

protected:
    /// Null once removed.
    Assets* assets() const { return assets_; }
    Box anchored(Vec2 size) const;
    virtual void retire();

private:
    friend class GroupNode;
    friend class Stage;

    NodeKind kind_;
    Assets* assets_ = nullptr;
    GroupNode* parent_ = nullptr;
    std::vector<TouchListener> touch_listeners_;
    std::vector<TapListener> tap_listeners_;
};

}  // namespace kestrane
