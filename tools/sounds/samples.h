// Sampled sound, and the units in which it is measured.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace kestrane::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

/// One channel; full scale is 1.
using Samples = std::vector<float>;
/// One channel or two, of equal length.
using Recording = std::vector<Samples>;

inline std::size_t to_samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double to_seconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

inline double from_decibels(double decibels) {
    return std::pow(10, decibels / 20);
}

inline double from_semitones(double semitones) {
    return std::exp2(semitones / 12);
}

/// Adds `source` into `target` from sample `start` on, lengthening `target` as needed.
void add(Samples& target, const Samples& source, std::size_t start = 0, double gain = 1);
void scale(Samples& samples, double gain);
double peak(const Samples& samples);
/// Makes a loop of `length` samples: what rings on past the end is heard at the start, as it is when repeated.
void wrap(Samples& samples, std::size_t length);

/// White noise from -1 to 1, the same on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15 + 1) { next(); }

    double next() {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return static_cast<double>(state_ >> 40) / (1 << 23) - 1;
    }

private:
    std::uint64_t state_;
};

}  // namespace kestrane::synth
