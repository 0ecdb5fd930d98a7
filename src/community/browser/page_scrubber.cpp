/*
 * Follows a finger along an invisible strip over the page bar and shows the page under it, while
 * the tiles stay where they are. Only the release reports the page through on_jump_. The TilePages
 * object is held by reference and must outlive this one.
 */
#include "community/browser/page_scrubber.h"

#include "community/page_label.h"

namespace kestrane::community {
namespace {

/// It begins below the lower row of tiles, whose taps it would otherwise take.
constexpr Box kStrip{-100, 373, 900, 415};
constexpr double kGlideMs = 10;

}  // namespace

PageScrubber::PageScrubber(const TilePages& pages, double label_y, std::function<void(int)> on_jump)
    : pages_(pages), on_jump_(std::move(on_jump)) {
    const Group& bar = pages.page_bar().group();
    label_ = add_text(bar, "", {400, label_y}, 16, kBlack);
    bar->add_rect(kStrip.centre(), kStrip.size(), kTransparent)->on_touch([this](const TouchEvent& touch) {
        return on_touch(touch);
    });
}

void PageScrubber::refresh() const {
    show_page(label_, pages_.page(), pages_.page_count());
}

bool PageScrubber::on_touch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
        finger_ = touch.id;
        touch.take_focus();
    }
    // Drops touches that did not begin on the strip, and a finger that a later one has replaced.
    if (finger_ != touch.id) return false;

    const int page = PageBar::page_at(touch.position.x, pages_.page_count());
    show_page(label_, page, pages_.page_count());
    pages_.page_bar().mark(page, pages_.page_count(), kGlideMs);
    if (touch.is_over()) {
        // Let go before the jump, which may replace the scene that owns this object.
        finger_.reset();
        if (page != pages_.page()) on_jump_(page);
    }
    return true;
}

}  // namespace kestrane::community
