// An instrument: layers of waves, each shaped by an envelope and filters, that sound together for one note.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sounds/curve.h"
#include "sounds/filter.h"
#include "sounds/oscillator.h"

namespace kestrane::synth {

/// What a patch is asked to play.
struct Note {
    Curve hertz = 440;
    /// Multiplies the frequency of every layer, also of those that have their own.
    double detune = 1;
    /// Seconds for which the note is held.
    std::optional<double> length;
    /// The note fills a loop of `length`: it has no beginning and no end.
    bool endless = false;
    std::uint64_t seed = 0;
};

/// All in seconds, but `sustain`, which is a share of the full level.
struct Envelope {
    double attack = 0;
    /// The time to fall 60 dB of the way to `sustain`.
    std::optional<double> decay;
    double sustain = 0;
    /// Without one, a decaying layer rings out however short its note is.
    std::optional<double> release;
};

struct Layer {
    struct Sweep {
        Filter::Pass pass;
        Curve hertz;
        double q;
    };

    Oscillator oscillator;
    /// Without its own frequency, the layer takes the note's.
    std::optional<Curve> hertz;
    Curve ratio = 1;
    /// Semitones, a share of the level, and cycles a second for both.
    double vibrato = 0;
    double tremolo = 0;
    double rate = 0;
    Envelope envelope;
    std::vector<Sweep> filters;
    /// Above 0, how hard the filtered wave is pushed into saturation.
    double drive = 0;
    /// The level of the layer's peak, in decibels.
    double gain = 0;

    static Layer read(const Line& line);
};

using Patch = std::vector<Layer>;
using Patches = std::map<std::string, Patch>;

Samples play(const Patch& patch, const Note& note);

}  // namespace kestrane::synth
