/*
 * Draws a thin track with a darker marker on it, and relates page numbers to places along it. The
 * constructor makes both shapes, and `mark` resizes the marker, then jumps or tweens it. `page_at`
 * needs no instance, as the track's place is fixed.
 */
#include "shell/furniture/page_bar.h"

#include "platform/display/group.h"

namespace kestrane {
namespace {

constexpr Box kBar = Box::around({400, 385}, {594, 3});
constexpr double kNarrowestMarker = 10;

}  // namespace

PageBar::PageBar(Scope& scope, const Group& parent) : scope_(scope), group_(parent->add_group()) {
    group_->add_rect(kBar.centre(), kBar.size(), Color::grey(0.8));
    marker_ = group_->add_rect(kBar.centre(), kBar.size(), Color::grey(0.5));
}

void PageBar::mark(int page, int page_count, double time_ms) const {
    const double width = std::max(kNarrowestMarker, kBar.width() / std::max(1, page_count));
    const double along = kBar.left + kBar.width() * (page - 1) / std::max(1, page_count - 1);
    // Clamping the centre keeps the marker's ends on the bar: for page 1 of 5 it is 118.8 wide and
    // centred at 162.4, not 103.
    const double x = std::min(std::max(along, kBar.left + width / 2), kBar.right - width / 2);

    marker_->size.x = width;
    // A glide still under way would carry the marker off its new place.
    scope_.cancel_tweens(marker_);
    if (time_ms > 0) {
        scope_.tween(marker_, {.time = time_ms, .x = x, .easing = Easing::out_quart});
    } else {
        marker_->position.x = x;
    }
}

int PageBar::page_at(double x, int page_count) {
    const int nearest = static_cast<int>(std::floor(page_count * (x - kBar.left) / kBar.width() + 0.5));
    return std::clamp(nearest, 1, std::max(1, page_count));
}

}  // namespace kestrane
