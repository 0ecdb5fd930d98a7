// What the colour panel and the size panel share: a white box beside the swatch that opened it, with sliding bars.
#pragma once

#include <functional>
#include <string_view>

#include "platform/display/group.h"

namespace kestrane::color_picker {

inline constexpr double kBarLength = 300;
inline constexpr double kOutline = 2;

/// Its own coordinates have the bars' left ends at x 0.
class Panel {
public:
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    virtual ~Panel() { group_->remove(); }

    /// Moves the panel next to a box of the screen, on the side that has room, and keeps it within `view`.
    void place_beside(const Box& swatch, const Box& view, double scale);

protected:
    /// A panel is as wide as every other; `top` and `bottom` are its edges.
    Panel(const Group& parent, double top, double bottom);

    Text add_label(std::string_view text, Vec2 left_end);
    Shape add_box(Vec2 centre, Vec2 size, Color fill = kWhite);
    /// Makes the bar at `y` follow the finger and returns its knob. `on_slide` gets the place along the bar, 0 to 1.
    Shape add_slider(double y, std::function<void(double)> on_slide);

    Group group_;

private:
    Box frame_;
};

}  // namespace kestrane::color_picker
