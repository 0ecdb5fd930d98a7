/*
 * Plays a note on an instrument by rendering its layers one by one and adding them up. In a layer,
 * the frequencies drive the oscillator, whose wave then passes through tremolo, envelope, filters
 * and saturation before its peak is set. An endless note skips the envelope and the tail, so that
 * it comes out exactly as long as its loop. Sweeps and vibrato move in steps of 16 samples, while
 * the envelope is worked out for each sample.
 */
#include "sounds/patch.h"

#include "sounds/recipe.h"

namespace kestrane::synth {
namespace {

constexpr double kDefaultAttack = 0.001;
constexpr double kDefaultRelease = 0.03;
constexpr double kDefaultLength = 0.25;
/// Room after the envelope for the filters to stop ringing.
constexpr double kRingSeconds = 0.04;
/// Sweeps are worked out only once in so many samples.
constexpr std::size_t kControlStep = 16;

/// Seconds until the release begins.
double held_for(const Envelope& envelope, const Note& note) {
    const double length = note.length.value_or(kDefaultLength);
    // A layer that decays to nothing may outlast its note. With an attack of 0.01, a decay of 1
    // and a note of 0.2 seconds, it is held for 1.01 seconds, but for only 0.2 if it states a
    // release.
    if (note.endless || !envelope.decay || envelope.sustain > 0) return length;
    const double rung_out = envelope.attack + *envelope.decay;
    return envelope.release && note.length ? std::min(length, rung_out) : rung_out;
}

std::vector<double> frequencies(const Layer& layer, const Note& note, std::size_t count) {
    std::vector<double> hertz(count);
    for (std::size_t i = 0; i < count; i += kControlStep) {
        const double seconds = to_seconds(i);
        const double base = (layer.hertz ? *layer.hertz : note.hertz).at(seconds);
        const double wobble = from_semitones(layer.vibrato * std::sin(kTurn * layer.rate * seconds));
        std::fill_n(&hertz[i], std::min(kControlStep, count - i),
                    base * layer.ratio.at(seconds) * note.detune * wobble);
    }
    return hertz;
}

void apply_envelope(Samples& samples, const Envelope& envelope, std::size_t held) {
    // The factor for one sample, so that after `decay` seconds a thousandth is left. Without a
    // decay it is 1, the level stays full after the attack, and `sustain` has no effect.
    const double fall = envelope.decay ? from_decibels(-60 / (*envelope.decay * kSampleRate)) : 1;
    const std::size_t attack = to_samples(envelope.attack);
    double above_sustain = 1 - envelope.sustain;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i >= attack) above_sustain *= fall;
        // An attack that rounds to no samples never reaches the division, so it may be zero.
        double level = i < attack ? to_seconds(i) / envelope.attack : envelope.sustain + above_sustain;
        if (i >= held) {
            // Falls from 1 at `held` towards 0 as a square, so halfway through the release a
            // quarter is left. Without a release, `held` is the end and this is not reached.
            const double left = to_seconds(samples.size() - i) / to_seconds(samples.size() - held);
            level *= left * left;
        }
        samples[i] *= static_cast<float>(level);
    }
}

void apply_tremolo(Samples& samples, double depth, double rate) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Swings between 1 and 1 - depth, starting at 1.
        samples[i] *= static_cast<float>(1 - depth * (1 - std::cos(kTurn * rate * to_seconds(i))) / 2);
    }
}

void apply_filter(Samples& samples, const Layer::Sweep& sweep, bool endless) {
    Filter filter(sweep.pass, sweep.hertz.at(0), sweep.q);
    // A loop's start must find the filter as the loop's end leaves it.
    if (endless) {
        for (float sample : samples) filter.next(sample);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlStep == 0) filter.tune(sweep.hertz.at(to_seconds(i)));
        samples[i] = static_cast<float>(filter.next(samples[i]));
    }
}

void set_peak(Samples& samples, double level) {
    // Silence has no peak to divide by and is left as it is.
    if (const double highest = peak(samples); highest > 0) scale(samples, level / highest);
}

Samples play_layer(const Layer& layer, const Note& note) {
    const std::size_t held = to_samples(held_for(layer.envelope, note));
    const std::size_t release = note.endless ? 0 : to_samples(layer.envelope.release.value_or(kDefaultRelease));
    Samples samples = layer.oscillator.run(frequencies(layer, note, held + release), note.seed);

    if (layer.tremolo > 0) apply_tremolo(samples, layer.tremolo, layer.rate);
    if (!note.endless) {
        apply_envelope(samples, layer.envelope, held);
        // The added samples are zero, and the filters below ring out into them. Filtering before
        // this would cut the ringing off.
        samples.resize(samples.size() + to_samples(kRingSeconds));
    }
    for (const Layer::Sweep& sweep : layer.filters) apply_filter(samples, sweep, note.endless);
    if (layer.drive > 0) {
        // Fixing the peak first makes `drive` mean the same for a quiet wave as for a loud one. At
        // a drive of 3 the peak becomes 0.995 and a sample of half its height 0.905, so the wave
        // is flattened.
        set_peak(samples, layer.drive);
        for (float& sample : samples) sample = std::tanh(sample);
    }
    // Comes last, so that neither filters nor drive change how loud the layer is.
    set_peak(samples, from_decibels(layer.gain));
    return samples;
}

}  // namespace

Layer Layer::read(const Line& line) {
    constexpr auto kRatios = Curve::Glide::ratios;
    Layer layer{
        .oscillator = Oscillator::read(line),
        .hertz = Curve::read(line, "freq", kRatios),
        .ratio = Curve::read(line, "ratio", kRatios).value_or(1),
        .vibrato = line.number("vibrato", 0),
        .tremolo = line.number("tremolo", 0),
        .rate = line.number("rate", 5),
        .envelope = {.attack = line.number("attack", kDefaultAttack),
                     .decay = line.number("decay"),
                     .sustain = line.number("sustain", 0),
                     .release = line.number("release")},
        .drive = line.number("drive", 0),
        .gain = line.number("gain", 0),
    };

    const Envelope& envelope = layer.envelope;
    // The envelope divides by the decay, so that must be above zero when given. Attack and release
    // may be zero.
    if (envelope.attack < 0 || envelope.decay.value_or(1) <= 0 || envelope.release.value_or(0) < 0) {
        line.fail("the envelope has an impossible time");
    }

    const std::pair<const char*, Filter::Pass> passes[] = {
        {"highpass", Filter::Pass::high}, {"bandpass", Filter::Pass::band}, {"lowpass", Filter::Pass::low}};
    // `q` is the band-pass's when there is one, otherwise the low-pass's.
    const Filter::Pass ringing = line.text("bandpass") ? Filter::Pass::band : Filter::Pass::low;
    // The filters run in the order of this table, whatever the order on the line. With only a
    // high-pass, `q` is never asked for and counts as unread.
    for (const auto& [name, pass] : passes) {
        if (const auto hertz = Curve::read(line, name, kRatios)) {
            layer.filters.push_back({pass, *hertz, pass == ringing ? line.number("q", Filter::kFlat) : Filter::kFlat});
        }
    }
    return layer;
}

Samples play(const Patch& patch, const Note& note) {
    Samples samples;
    // The layers share the note's seed but may differ in length, since each has its own envelope.
    for (const Layer& layer : patch) add(samples, play_layer(layer, note));
    return samples;
}

}  // namespace kestrane::synth
