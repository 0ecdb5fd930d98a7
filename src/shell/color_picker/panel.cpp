#include "shell/color_picker/panel.h"

namespace kestrane::color_picker {
namespace {

constexpr double kLeftEdge = -19;
constexpr double kRightEdge = 321;
constexpr double kKnobRadius = 15;
constexpr double kLabelSize = 20;
constexpr double kGap = 8;           ///< Screen points between the panel and the swatch or the screen's edge.
constexpr double kBottomBand = 100;  ///< A swatch this near the bottom stands in a row, which the panel must not hide.

/// Where a stretch of `length` starts when it wants to start at `wanted` but must stay within `low` and `high`.
double kept_within(double wanted, double length, double low, double high) {
    return std::max(low, std::min(wanted, high - length));
}

}  // namespace

Panel::Panel(const Group& parent, double top, double bottom)
    : group_(parent->add_group()), frame_{kLeftEdge, top, kRightEdge, bottom} {
    add_box(frame_.centre(), frame_.size());
    group_->block_touches();
}

void Panel::place_beside(const Box& swatch, const Box& view, double scale) {
    const Vec2 size = frame_.size() * scale;
    const Box room = view.grown(-kGap);
    const Box clear = swatch.grown(2 * kGap);
    Vec2 corner{swatch.centre().x < view.centre().x ? clear.right : clear.left - size.x, swatch.top};
    if (swatch.top > view.bottom - kBottomBand) corner = {swatch.centre().x - size.x / 2, clear.top - size.y};
    corner = {kept_within(corner.x, size.x, room.left, room.right),
              kept_within(corner.y, size.y, room.top, room.bottom)};
    group_->set_scale(scale);
    group_->position = group_->parent()->to_local(corner - Vec2{frame_.left, frame_.top} * scale);
}

Text Panel::add_label(std::string_view text, Vec2 left_end) {
    Text label = group_->add_text(text, left_end, kLabelSize, kBlack);
    label->anchor.x = 0;
    return label;
}

Shape Panel::add_box(Vec2 centre, Vec2 size, Color fill) {
    Shape box = group_->add_rect(centre, size, fill);
    box->set_stroke(kOutline, kBlack);
    return box;
}

Shape Panel::add_slider(double y, std::function<void(double)> on_slide) {
    Shape knob = group_->add_circle({0, y}, kKnobRadius);
    knob->set_stroke(kOutline, kBlack);

    // Wide enough to catch the whole knob at either end.
    const Shape track = group_->add_rect({kBarLength / 2, y}, {kBarLength + 2 * kKnobRadius, 2 * kKnobRadius});
    track->visible = false;
    track->hit_testable = true;
    track->on_touch([this, knob, on_slide = std::move(on_slide)](const TouchEvent& touch) {
        if (touch.is_over()) return true;
        touch.take_focus();
        knob->position.x = std::clamp(group_->to_local(touch.position).x, 0.0, kBarLength);
        on_slide(knob->position.x / kBarLength);
        return true;
    });
    return knob;
}

}  // namespace kestrane::color_picker
