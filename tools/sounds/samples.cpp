/*
 * Arithmetic on single channels without clipping, so sums may pass full scale.
 */
#include "sounds/samples.h"

#include <algorithm>

namespace kestrane::synth {

void add(Samples& target, const Samples& source, std::size_t start, double gain) {
    // Comes before `data()` is taken, as growing may move the samples.
    if (target.size() < start + source.size()) target.resize(start + source.size());
    float* out = target.data() + start;
    for (float sample : source) *out++ += sample * static_cast<float>(gain);
}

void scale(Samples& samples, double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

double peak(const Samples& samples) {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void wrap(Samples& samples, std::size_t length) {
    // A long tail folds more than once: with a length of 4, samples 5 and 9 both land on 1.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace kestrane::synth
