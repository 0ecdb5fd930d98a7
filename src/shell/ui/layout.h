// Keeps what is drawn for the 800 by 480 screen at its distance from the edges of a screen of another shape.
#pragma once

#include "platform/core/geometry.h"

namespace kestrane {

class Game;

struct Layout {
    explicit Layout(const Game& game);

    /// Smaller buttons; desktops use it too.
    bool tablet;
    /// The visible screen's top left corner: zero or negative.
    Vec2 origin;
    /// How far the title bar and the head-up display move up on a squarish screen.
    double top_lift;
    /// To be added to a text's place.
    Vec2 text_offset;

    Vec2 top_left(Vec2 at) const { return {at.x + origin.x, at.y - top_lift}; }
    Vec2 top_right(Vec2 at) const { return {at.x - origin.x, at.y - top_lift}; }
    Vec2 bottom_left(Vec2 at) const { return {at.x + origin.x, at.y - origin.y}; }
    Vec2 bottom_centre(Vec2 at) const { return {at.x, at.y - origin.y}; }
    Vec2 bottom_right(Vec2 at) const { return at - origin; }

    /// Of Back and every other bar-shaped button.
    Vec2 button_size() const { return tablet ? Vec2{226.8, 39.312} : Vec2{324, 56.16}; }
    /// Where Back stands.
    Vec2 left_button() const { return bottom_left(tablet ? Vec2{113, 447} : Vec2{162, 433}); }
    /// The places of buttons stacked in the bottom right corner, counted upward from 0.
    Vec2 right_button(int row = 0) const {
        return bottom_right(tablet ? Vec2{687, 447 - 43.5 * row} : Vec2{638, 433 - 62.0 * row});
    }
};

}  // namespace kestrane
