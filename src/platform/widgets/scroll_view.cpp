/*
 * Moves one group, `content_`, inside a clipped view, by three means that must not work at once: a
 * drag, a glide and a tween. `touch` places the content under the finger, while `glide`, called
 * each frame, measures the speed during the drag and carries it on after the release. `scroll_to`
 * stops tween and glide first, and a drag begins by calling it.
 */
#include "platform/widgets/scroll_view.h"

#include <numeric>

namespace kestrane {
namespace {

// Shares that are kept, or made good, in one frame.
constexpr double kGlideKept = 0.95;
constexpr double kGlideKeptPastEnd = 0.5;
constexpr double kSpringBack = 0.2;
/// Past an end, the content lags behind the finger by this share.
constexpr double kDragResistance = 0.6;
/// Points, and points a frame.
constexpr double kAtRest = 0.05;

}  // namespace

ScrollView::ScrollView(Clock& clock, const Group& parent, Vec2 centre, Vec2 size)
    : scope_(clock), size_(size), view_(parent->add_container(centre, size)) {
    view_->takes_drags = true;
    view_->add_rect({}, size, kTransparent);
    // The outer group shifts the origin from the view's centre to its top left corner, so that x =
    // 0 is the start.
    content_ = view_->add_group(size / -2)->add_group();
    view_->on_touch([this](const TouchEvent& event) { return touch(event); });
    scope_.each_frame([this] { glide(); });
}

ScrollView::~ScrollView() {
    view_->remove();
}

void ScrollView::scroll_to(double x, double time_ms) {
    scope_.cancel_tweens(content_);
    gliding_ = false;
    if (time_ms > 0) {
        scope_.tween(content_, {.time = time_ms, .x = x, .easing = Easing::out_quad});
    } else {
        content_->position.x = x;
    }
}

bool ScrollView::touch(const TouchEvent& event) {
    const bool has_finger = event.focus && *event.focus == view_;
    if (event.phase == TouchPhase::began) speed_ = 0;
    if (event.phase == TouchPhase::moved && has_finger) {
        const double finger_x = view_->to_local(event.position).x;
        if (!grip_) {
            scroll_to(content_x());
            // Measured from where the touch started, so the content catches up with the way
            // already gone. With content at -100 and a start at 40, the grip is -140; a finger at
            // 25 then wants -115.
            grip_ = content_x() - view_->to_local(event.start).x;
            previous_x_ = content_x();
        }
        const double wanted = *grip_ + finger_x;
        content_->position.x = wanted - overshoot(wanted) * kDragResistance;
    }
    if (event.is_over() && grip_) {
        grip_.reset();
        gliding_ = true;
    }
    return true;
}

void ScrollView::glide() {
    double& x = content_->position.x;
    // Halfway between the old speed and this frame's movement, so a finger that rests before
    // letting go brings the speed down towards 0.
    if (grip_) speed_ = std::midpoint(speed_, x - std::exchange(previous_x_, x));
    if (!gliding_) return;

    x += speed_;
    const double past_end = overshoot(x);
    speed_ *= past_end == 0 ? kGlideKept : kGlideKeptPastEnd;
    x -= past_end * kSpringBack;
    if (std::abs(speed_) < kAtRest && std::abs(past_end) < kAtRest) {
        x -= overshoot(x);
        gliding_ = false;
    }
}

double ScrollView::overshoot(double x) const {
    const double width = content_width_ ? *content_width_ : content_->local_bounds().right;
    // A 300 wide view of 800 wide content allows -500 to 0, so x = 20 gives 20 and x = -530 gives
    // -30. Content narrower than the view is held at 0.
    return x - std::clamp(x, std::min(size_.x - width, 0.0), 0.0);
}

}  // namespace kestrane
