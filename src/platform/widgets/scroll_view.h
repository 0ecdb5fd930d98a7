// A clipped strip that is dragged sideways, glides on, and springs back at its ends.
#pragma once

#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane {

class ScrollView {
public:
    ScrollView(Clock& clock, const Group& parent, Vec2 centre, Vec2 size);
    ~ScrollView();

    const Group& view() const { return view_; }
    /// Put the items here; its coordinates run from the view's top left corner.
    const Group& content() const { return content_; }

    /// How far the content reaches to the right. Without it, as far as its objects do.
    void set_content_width(double width) { content_width_ = width; }
    /// 0 at the start, negative further on.
    double content_x() const { return content_->position.x; }
    void scroll_to(double x, double time_ms = 0);

private:
    bool touch(const TouchEvent& event);
    void glide();
    double overshoot(double x) const;

    Scope scope_;
    Vec2 size_;
    Group view_, content_;
    std::optional<double> content_width_;
    /// The content's x less the finger's, while it is being dragged.
    std::optional<double> grip_;
    bool gliding_ = false;
    /// Points a frame.
    double speed_ = 0;
    double previous_x_ = 0;
};

}  // namespace kestrane
