// The raw waves that every sound starts from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sounds/curve.h"
#include "sounds/samples.h"

namespace kestrane::synth {

enum class Wave {
    sine,  ///< with frequency modulation, also bells and electric pianos
    triangle,
    saw,
    pulse,
    noise,
    crackle,  ///< random clicks, so many a second
    string,   ///< plucked
    firing,   ///< an engine's exhaust puffs, so many a second
};

std::optional<Wave> wave_named(const std::string& name);

struct Oscillator {
    Wave wave = Wave::sine;
    /// Sine: the depth of the modulation in radians, and the modulator's frequency over the wave's.
    Curve fm = 0;
    double fm_ratio = 1;
    /// Pulse and firing: the part of a cycle that the pulse takes.
    double width = 0.5;
    /// Firing: the strength of each cylinder in turn, the unevenness from puff to puff, and the share of noise.
    std::vector<double> cylinders{1};
    double jitter = 0;
    double grit = 0;

    static Oscillator read(const Line& line);

    /// One sample for each entry of `hertz`.
    Samples run(const std::vector<double>& hertz, std::uint64_t seed) const;
};

}  // namespace kestrane::synth
