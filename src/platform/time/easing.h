// The curves that transitions follow.
#pragma once

namespace kestrane {

enum class Easing {
    linear,
    in_quad,
    out_quad,
    in_out_quad,
    out_quart,
    out_quint,
    in_expo,
    out_expo,
    in_out_sine,
    in_back,   ///< Draws back before it leaves.
    out_back,  ///< Overshoots and settles.
    out_elastic,
    out_bounce,
};

/// The share of the way that lies behind at the share `t` of the time; exactly 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

}  // namespace kestrane
