// Note names and chord symbols. A key is a piano key's number: 60 is middle C, "C4".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kestrane::synth {

inline constexpr int kOctave = 12;

/// "A4", "F#3", "Bb5".
std::optional<int> parse_note(std::string_view name);
double frequency_of(int key);

struct Chord {
    /// Semitones above C.
    int root = 0;
    /// Semitones above the root: itself, the third, the fifth, and perhaps one more.
    std::vector<int> intervals;

    /// Tone `index` of `intervals` over the first root at or above `lowest`; one that the chord lacks is the octave.
    int tone(std::size_t index, int lowest) const;
    /// The tones within the octave from `lowest`, rising. So one chord leads to the next by small steps.
    std::vector<int> voicing(int lowest) const;
};

/// "C", "F#m7", "Bbmaj7".
std::optional<Chord> parse_chord(std::string_view symbol);

}  // namespace kestrane::synth
