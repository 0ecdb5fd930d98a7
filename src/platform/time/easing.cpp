/*
 * Maps the share of time to the share of the way by one formula per curve, with the ends pinned
 * beforehand. The `out_` curves are mostly written through `left`, the time still to go, which
 * turns an `in_` curve round.
 */
#include "platform/time/easing.h"

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

constexpr double kOvershoot = 1.70158;  // Ten per cent past the target.
constexpr double kElasticPeriod = 0.3;

double in_back(double t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller hops, all on the same parabola.
double out_bounce(double t) {
    // Stretched so that the hops meet at 1, 2 and 2.5. For t = 0.4, `time` is 1.1 and the second
    // hop gives 0.16 + 0.75 = 0.91.
    const double time = t * 2.75;
    const auto hop = [time](double top_at, double height) { return (time - top_at) * (time - top_at) + 1 - height; };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 1.0 / 4);
    if (time < 2.5) return hop(2.25, 1.0 / 16);
    return hop(2.625, 1.0 / 64);
}

}  // namespace

double ease(Easing easing, double t) {
    using std::numbers::pi;
    // The exponential curves miss their ends by about 0.001, so without these two lines a
    // transition would jump or stop short.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double left = 1 - t;
    switch (easing) {
        case Easing::linear: return t;
        case Easing::in_quad: return t * t;
        case Easing::out_quad: return 1 - left * left;
        case Easing::in_out_quad: return t < 0.5 ? 2 * t * t : 1 - 2 * left * left;
        case Easing::out_quart: return 1 - std::pow(left, 4);
        case Easing::out_quint: return 1 - std::pow(left, 5);
        case Easing::in_expo: return std::exp2(-10 * left);
        case Easing::out_expo: return 1 - std::exp2(-10 * t);
        case Easing::in_out_sine: return (1 - std::cos(pi * t)) / 2;
        case Easing::in_back: return in_back(t);
        case Easing::out_back: return 1 - in_back(left);
        case Easing::out_elastic: return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / kElasticPeriod);
        case Easing::out_bounce: return out_bounce(t);
    }
    return t;
}

}  // namespace kestrane
