/*
 * Turns a list of frequencies, one for each sample, into a raw wave. The settings are read from a
 * recipe line, and the run then picks a formula by the kind of wave. Most formulas are functions
 * of the cycles run so far, which one shared loop adds up; the plucked string instead feeds on its
 * own earlier output. A run draws its randomness from one generator made from the seed, so the
 * order of the draws is part of the sound.
 */
#include "sounds/oscillator.h"

#include <algorithm>
#include <map>

#include "sounds/recipe.h"

namespace kestrane::synth {
namespace {

/// Calls `shape(cycles, step, seconds)` for each sample: the cycles run so far, and how much of one a sample takes.
template <class Shape>
Samples trace(const std::vector<double>& hertz, Shape shape) {
    Samples samples(hertz.size());
    // Summed step by step, not worked out as frequency times time, so that the wave does not jump
    // when the frequency changes.
    double cycles = 0;
    for (std::size_t i = 0; i < hertz.size(); ++i) {
        const double step = hertz[i] / kSampleRate;
        samples[i] = static_cast<float>(shape(cycles, step, to_seconds(i)));
        cycles += step;
    }
    return samples;
}

double phase_of(double cycles) {
    return cycles - std::floor(cycles);
}

/// Its jump is rounded over two samples, or the overtones would fold back as a whistle.
double saw(double cycles, double step) {
    const double phase = phase_of(cycles);
    // Each correction acts only within one step of the jump and reaches 1 at it, so both sides
    // meet at 0. With a step of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives
    // -0.74.
    const double after_jump = std::max(0.0, 1 - phase / step);
    const double before_jump = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after_jump * after_jump - before_jump * before_jump;
}

/// A burst that runs round a delay of one cycle, losing its highest overtones each time.
Samples pluck(const std::vector<double>& hertz, Noise& noise) {
    Samples samples(hertz.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double period = kSampleRate / hertz[i];
        const double back = static_cast<double>(i) - period + 0.5;  // the averaging below delays by half a sample
        // Until a whole cycle lies behind, there is nothing to repeat, and the burst itself is
        // written. The limit is 1 because the averaging also reads the sample before.
        if (back < 1) {
            samples[i] = static_cast<float>(2 * phase_of(static_cast<double>(i) / period) - 1 + 0.5 * noise.next());
            continue;
        }
        const auto whole = static_cast<std::size_t>(back);
        const auto averaged = [&](std::size_t at) { return (samples[at] + samples[at - 1]) / 2.0; };
        // With a period of 100, sample 150 looks back to 50.5. The two averages are centred on
        // 49.5 and 50.5, and halfway between them is 50, exactly one period ago. Rounding to whole
        // samples would put high notes out of tune.
        samples[i] = static_cast<float>(std::lerp(averaged(whole), averaged(whole + 1), phase_of(back)));
    }
    return samples;
}

Samples fire(const Oscillator& engine, const std::vector<double>& hertz, Noise& noise) {
    constexpr double kLatestStart = 0.2;  // of a cycle, at full jitter
    std::size_t puffs = 0;
    double strength = 0;
    double start = 0;
    return trace(hertz, [&](double cycles, double, double) {
        // True once a cycle, and at the very first sample. The frequency therefore counts puffs,
        // and an engine of four cylinders repeats its pattern every four cycles.
        if (cycles >= static_cast<double>(puffs)) {
            strength = engine.cylinders[puffs++ % engine.cylinders.size()] * (1 + engine.jitter * noise.next());
            start = kLatestStart * engine.jitter * (1 + noise.next()) / 2;
        }
        const double phase = phase_of(cycles);
        const double age = std::max(0.0, phase - start) / engine.width;
        // The first two factors peak at an age of 1/4, which for a width of 0.5 is an eighth of a
        // cycle after the start. The last brings the puff down to zero before the next begins.
        const double puff = age * std::exp(-4 * age) * (1 - phase);
        return strength * puff * (1 + engine.grit * noise.next());
    });
}

}  // namespace

std::optional<Wave> wave_named(const std::string& name) {
    static const std::map<std::string, Wave> kWaves = {
        {"sine", Wave::sine},   {"triangle", Wave::triangle}, {"saw", Wave::saw},       {"pulse", Wave::pulse},
        {"noise", Wave::noise}, {"crackle", Wave::crackle},   {"string", Wave::string}, {"firing", Wave::firing},
    };
    const auto found = kWaves.find(name);
    return found == kWaves.end() ? std::nullopt : std::optional(found->second);
}

Oscillator Oscillator::read(const Line& line) {
    const auto wave = wave_named(line.word(0));
    if (!wave) line.fail("\"" + line.word(0) + "\" is not a wave");

    Oscillator oscillator{.wave = *wave};
    // Settings are asked for only where the wave uses them, so one that does not belong, such as
    // `jitter` on a saw, stays unread and can be rejected.
    if (wave == Wave::sine) {
        oscillator.fm = Curve::read(line, "fm", Curve::Glide::ratios).value_or(0);
        oscillator.fm_ratio = line.number("fm_ratio", 1);
    }
    if (wave == Wave::pulse || wave == Wave::firing) oscillator.width = line.number("width", 0.5);
    if (wave == Wave::firing) {
        oscillator.jitter = line.number("jitter", 0);
        oscillator.grit = line.number("grit", 0);
        oscillator.cylinders.clear();
        for (const std::string& strength : split(line.text("cylinders").value_or("1"), ',')) {
            oscillator.cylinders.push_back(line.to_number(strength));
        }
        // The firing wave takes its puff count modulo the number of cylinders, which must not be
        // zero.
        if (oscillator.cylinders.empty()) line.fail("an engine needs a cylinder");
    }
    return oscillator;
}

Samples Oscillator::run(const std::vector<double>& hertz, std::uint64_t seed) const {
    Noise noise(seed);
    switch (wave) {
        case Wave::sine:
            return trace(hertz, [&](double cycles, double, double seconds) {
                return std::sin(kTurn * cycles + fm.at(seconds) * std::sin(kTurn * cycles * fm_ratio));
            });
        case Wave::triangle:
            // The quarter cycle makes the wave start at zero and rise.
            return trace(hertz,
                         [](double cycles, double, double) { return 1 - 4 * std::abs(phase_of(cycles + 0.25) - 0.5); });
        case Wave::saw: return trace(hertz, [](double cycles, double step, double) { return saw(cycles + 0.5, step); });
        case Wave::pulse:
            return trace(hertz, [&](double cycles, double step, double) {
                // The ramps cancel and leave two flat levels that average zero. A width of 0.25
                // gives -0.5 for three quarters of a cycle and 1.5 for the last quarter.
                return saw(cycles, step) - saw(cycles + width, step);
            });
        case Wave::noise: return trace(hertz, [&](double, double, double) { return noise.next(); });
        // The chance of a click grows with the step, so the frequency sets how dense they are. A
        // second draw gives the height.
        case Wave::crackle:
            return trace(
                hertz, [&](double, double step, double) { return std::abs(noise.next()) < step ? noise.next() : 0.0; });
        case Wave::string: return pluck(hertz, noise);
        case Wave::firing: return fire(*this, hertz, noise);
    }
    return {};
}

}  // namespace kestrane::synth
