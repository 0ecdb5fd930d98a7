// The pen that draws a level: it walks the ground from left to right and leaves lines, objects and scenery.
#pragma once

#include <numbers>

#include "level_file/level.h"

namespace kestrane::levels {

/// The colours and strokes of a world, which any level may change.
struct Look {
    Color sky = kWhite;
    Color ground = kBlack;
    Color rock = Color::grey(0.3);  ///< ceilings, walls and platforms
    Color paint{0.3, 0.6, 0.3};     ///< the main colour of the scenery
    Color accent{0.55, 0.38, 0.2};  ///< its second colour: trunks, posts, roofs
    double thickness = 8;
};

class Pen {
public:
    Pen(Level& level, const Look& look) : level_(level), look_(look) {}

    Vec2 at() const { return at_; }
    Look& look() { return look_; }

    /// A riding surface from the pen to `to`, which the pen then stands on. Under a roof, the ceiling follows.
    void ground_to(Vec2 to);
    /// Ground along a curve, `rise(t)` points above the pen's height for t from 0 to 1 over `length`.
    template <class Rise>
    void ground_along(double length, Rise rise, double step = 40) {
        const Vec2 from = at_;
        const int pieces = std::max(2, static_cast<int>(std::ceil(length / step)));
        for (int i = 1; i <= pieces; ++i) {
            const double t = static_cast<double>(i) / pieces;
            ground_to({from.x + length * t, from.y - rise(t)});
        }
    }
    /// Moves without drawing.
    void jump_to(Vec2 to) { at_ = to; }

    /// Solid, but not the pen's ground.
    void solid(Vec2 from, Vec2 to, std::optional<Color> color = {}, double thickness = 0);
    void scenery(Vec2 from, Vec2 to, Color color, double thickness = 4);
    /// A closed or open scenery outline through the points.
    void outline(std::initializer_list<Vec2> points, Color color, double thickness = 4, bool closed = false);

    /// The height of the ground drawn so far at `x`, the one nearest `near` where the ground passes more than once;
    /// `near` itself where there is none.
    double ground_at(double x, double near) const;

    void roof(double height) { roof_ = height; }
    void open() { roof_ = 0; }
    bool under_roof() const { return roof_ > 0; }

    /// `ahead` of the pen, `up` above its height.
    Vec2 spot(double ahead, double up) const { return {at_.x + ahead, at_.y - up}; }

private:
    Level& level_;
    Look look_;
    Vec2 at_{0, 0};
    double roof_ = 0;
    std::vector<std::pair<Vec2, Vec2>> ground_;
};

}  // namespace kestrane::levels
