// The page number under the browser's page bar, and the drag along that bar which jumps to a far page.
#pragma once

#include <functional>

#include "shell/furniture/tile_pages.h"

namespace kestrane::community {

class PageScrubber {
public:
    /// `on_jump` hears of a release on another page than the current one.
    PageScrubber(const TilePages& pages, double label_y, std::function<void(int page)> on_jump);
    PageScrubber(const PageScrubber&) = delete;
    PageScrubber& operator=(const PageScrubber&) = delete;

    /// Shows the current page.
    void refresh() const;

private:
    bool on_touch(const TouchEvent& touch);

    const TilePages& pages_;
    std::function<void(int)> on_jump_;
    Text label_;
    std::optional<int> finger_;
};

}  // namespace kestrane::community
