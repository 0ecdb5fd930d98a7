// Reads the chords, patterns and sections of a `song` block into the notes that each track plays.
#pragma once

#include <string>
#include <vector>

#include "sounds/recipe.h"

namespace kestrane::synth {

/// Times are in bars from the song's start.
struct ScoreNote {
    double start = 0;
    double length = 0;
    int key = 0;
    bool soft = false;
};

struct Track {
    /// The `track` line, for the settings that are the mixer's.
    const Line* line = nullptr;
    /// Chord tones are placed from this key up.
    int lowest = 0;
    std::vector<ScoreNote> notes;
};

struct Score {
    std::size_t bars = 0;
    std::vector<Track> tracks;
};

/// The score points into `song`.
Score read_score(const Block& song);

}  // namespace kestrane::synth
