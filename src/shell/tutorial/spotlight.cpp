/*
 * Keeps a hole in the dimming over a control and an arrow pointing at it. `add_spotlight` creates
 * the picture and the arrow once; its `follow` then recomputes place and size from the control's
 * bounds on every late frame, so moves, resizing and hiding need no notice.
 */
#include "shell/tutorial/spotlight.h"

#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane::tutorial {
namespace {

struct Stencil {
    std::string_view picture;
    /// Of the white shape in the picture, in pixels.
    Vec2 size;
};

constexpr double kHoleMargin = 6;
constexpr Vec2 kArrowSize{100, 100};
constexpr double kBobReach = 10;
constexpr double kBobMs = 500;

Stencil stencil_for(HoleShape shape) {
    switch (shape) {
        case HoleShape::bar: return {"rectmask.png", {170, 36}};
        case HoleShape::tile: return {"levmask.png", {172, 152}};
        case HoleShape::circle: break;
    }
    return {"circlemask.png", {248, 248}};
}

Box hole_around(const Box& control, HoleShape shape) {
    if (shape != HoleShape::circle) return control.grown(kHoleMargin);
    // The longer side decides: a control of 120 by 40 gets a circle of 120, before the margin.
    const double diameter = std::max(control.width(), control.height());
    return Box::around(control.centre(), {diameter, diameter}).grown(kHoleMargin);
}

/// How far to the left of its place the arrow is.
double bob(double elapsed_ms) {
    // Runs from 0 to 2 in 1000 ms, and its second half is folded back. At 750 ms it is 1.5, which
    // folds to 0.5: the arrow is 5 away and returning.
    const double swing = std::fmod(elapsed_ms / kBobMs, 2);
    return kBobReach * ease(Easing::in_out_quad, swing <= 1 ? swing : 2 - swing);
}

}  // namespace

void add_spotlight(Scope& scope, const Group& parent, const Group& dim, const Node& control, HoleShape shape,
                   ArrowSide side) {
    const Stencil stencil = stencil_for(shape);
    const Picture picture = dim->load_picture(stencil.picture);
    const Image arrow = parent->add_image("strel.png", {}, kArrowSize);
    arrow->rotation = side == ArrowSide::left ? 0 : -180;

    const auto follow = [=, &clock = scope.clock(), opened_ms = scope.clock().now_ms()] {
        arrow->visible = control && control->is_shown();
        // Without its mask the dimming covers the control's place too.
        if (!arrow->visible) return dim->mask.reset();

        const Box hole = hole_around(control->screen_bounds(), shape);
        // Stretches the white shape, not the whole picture, to the hole. A circle of 124 gives a
        // scale of 0.5.
        const Vec2 scale{hole.width() / stencil.size.x, hole.height() / stencil.size.y};
        dim->mask = Mask{picture, hole.centre(), scale, true};

        const double reach = kArrowSize.x / 2;
        // `bob` only moves the arrow left. On the right it therefore starts 10 further out, and at
        // the end of its swing just touches the hole instead of covering it.
        const double x = side == ArrowSide::left ? hole.left - reach : hole.right + reach + kBobReach;
        arrow->position = {x - bob(clock.now_ms() - opened_ms), hole.centre().y};
    };
    // Sets hole and arrow at once, without waiting for the first late frame.
    follow();
    // Late, so that the control has made its move of this frame.
    scope.clock().late_frame.connect(scope, follow);
}

}  // namespace kestrane::tutorial
