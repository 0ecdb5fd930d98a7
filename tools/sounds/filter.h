// A two-pole filter that stays stable while its frequency sweeps.
#pragma once

#include <algorithm>

#include "sounds/samples.h"

namespace kestrane::synth {

class Filter {
public:
    enum class Pass { low, band, high };

    /// The `q` of a filter without a peak; higher ones ring.
    static constexpr double kFlat = 0.707;

    Filter(Pass pass, double hertz, double q = kFlat) : pass_(pass), damping_(1 / q) { tune(hertz); }

    void tune(double hertz) {
        gain_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    double next(double input) {
        // The offset keeps a long silence from decaying into denormal numbers, which are very slow.
        const double high = (input + 1e-20 - (damping_ + gain_) * band_state_ - low_state_) * scale_;
        const double band = gain_ * high + band_state_;
        const double low = gain_ * band + low_state_;
        band_state_ = gain_ * high + band;
        low_state_ = gain_ * band + low;
        return pass_ == Pass::low ? low : pass_ == Pass::band ? band : high;
    }

private:
    Pass pass_;
    double damping_;
    double gain_ = 0;
    double scale_ = 1;
    double band_state_ = 0;
    double low_state_ = 0;
};

}  // namespace kestrane::synth
