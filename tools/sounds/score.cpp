/*
 * Turns the lines of a song into timed notes in one pass from top to bottom. Chords and patterns
 * are gathered by name as bars of steps; a section then takes one chord progression, repeats over
 * it the pattern it names for each track, and appends the notes to those tracks. Since a section
 * uses what has been read so far, its tracks, chords and patterns must stand above it. Sections
 * follow one another in time, each beginning at the bar where the last ended.
 */
#include "sounds/score.h"

#include <algorithm>
#include <map>

#include "sounds/harmony.h"

namespace kestrane::synth {
namespace {

/// A bar's steps share its time evenly.
using Bar = std::vector<std::string>;

/// A bar's steps must divide this, as halves, quarters and triplets do; any other number of them is a slip.
constexpr std::size_t kFinestSteps = 48;

// `line` is the first line that wrote the phrase; mistakes found only when it is played are
// reported there.
struct Phrase {
    const Line* line = nullptr;
    std::vector<Bar> bars;
};

using Phrases = std::map<std::string, Phrase>;

/// A second line of the same name carries the phrase on.
void extend(Phrases& phrases, const Line& line) {
    Phrase& phrase = phrases[line.word(1)];
    if (!phrase.line) phrase.line = &line;
    // Each line opens a bar of its own, so "|" belongs between bars: one at the end of a line
    // leaves an empty bar, which fails below.
    phrase.bars.emplace_back();
    for (std::size_t i = 2; i < line.words().size(); ++i) {
        const std::string& word = line.word(i);
        if (word == "|") {
            phrase.bars.emplace_back();
        } else if (word.front() >= 'A' && word.front() <= 'G') {
            phrase.bars.back().push_back(word);
        } else {
            // Steps of one sign need no spaces between them.
            for (char sign : word) phrase.bars.back().emplace_back(1, sign);
        }
    }
    for (const Bar& bar : phrase.bars) {
        if (bar.empty() || kFinestSteps % bar.size() != 0)
            line.fail("a bar has " + std::to_string(bar.size()) + " steps");
    }
    line.reject_unread_settings();
}

const Phrase& find(const Phrases& phrases, const std::string& name, const Line& user) {
    const auto found = phrases.find(name);
    if (found == phrases.end()) user.fail("\"" + name + "\" has not been written");
    return found->second;
}

Chord chord_at(const Phrase& chords, std::size_t bar, std::size_t step, std::size_t steps) {
    const Bar& symbols = chords.bars[bar];
    // Rounds down to the chord in force at this step: with 2 chords over 8 steps, steps 0 to 3
    // take the first and 4 to 7 the second.
    const std::string& symbol = symbols[step * symbols.size() / steps];
    const auto chord = parse_chord(symbol);
    if (!chord) chords.line->fail("\"" + symbol + "\" is not a chord");
    return *chord;
}

/// The keys that one step strikes.
std::vector<int> keys_of(const std::string& step, const Chord& chord, int lowest, const Line& line) {
    if (const auto key = parse_note(step)) return {*key};
    if (step == ".") return {};
    if (step == "x" || step == "o") return {lowest};
    if (step == "*") return chord.voicing(lowest);
    if (const std::size_t tone = std::string_view("13578").find(step.front()); tone != std::string_view::npos) {
        return {chord.tone(tone, lowest)};
    }
    if (const std::size_t rung = std::string_view("abcdefgh").find(step.front()); rung != std::string_view::npos) {
        const std::vector<int> voicing = chord.voicing(lowest);
        // Rungs past the top of the voicing start again an octave higher: with 3 keys, "e" is rung
        // 4, the second key (4 % 3 = 1) raised by one octave.
        return {voicing[rung % voicing.size()] + kOctave * static_cast<int>(rung / voicing.size())};
    }
    line.fail("\"" + step + "\" is not a step");
}

/// Repeats `pattern` for as long as the chords last.
void perform(Track& track, const Phrase& pattern, const Phrase& chords, std::size_t first_bar) {
    std::size_t held = 0;  // how many of the track's last notes a "-" prolongs
    for (std::size_t bar = 0; bar < chords.bars.size(); ++bar) {
        const Bar& steps = pattern.bars[bar % pattern.bars.size()];
        const double length = 1.0 / static_cast<double>(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A hold carries over bar lines but not into the next section. After a rest `held` is
            // 0, so "-" just passes time. In a bar of four steps, "x--." gives one note of 0.75
            // bars.
            if (steps[i] == "-") {
                for (std::size_t k = 1; k <= held; ++k) track.notes[track.notes.size() - k].length += length;
                continue;
            }
            const auto keys = keys_of(steps[i], chord_at(chords, bar, i, steps.size()), track.lowest, *pattern.line);
            const double start = static_cast<double>(first_bar + bar) + static_cast<double>(i) * length;
            for (int key : keys) track.notes.push_back({start, length, key, steps[i] == "o"});
            held = keys.size();
        }
    }
}

void add_section(Score& score, const Line& line, const Phrases& progressions, const Phrases& patterns) {
    const Phrase& chords = find(progressions, line.word(1), line);
    for (Track& track : score.tracks) {
        // A track that the section does not name stays silent throughout it.
        if (const auto name = line.text(track.line->word(1))) {
            perform(track, find(patterns, *name, line), chords, score.bars);
        }
    }
    line.reject_unread_settings();
    // Moves on only after the loop, so that all tracks start the section at the same bar.
    score.bars += chords.bars.size();
}

// Unread settings are not rejected here, since the mixer has yet to read its own.
Track read_track(const Line& line) {
    const auto lowest = parse_note(line.text("from").value_or("C4"));
    if (!lowest) line.fail("\"from\" is not a note");
    return {.line = &line, .lowest = *lowest};
}

}  // namespace

Score read_score(const Block& song) {
    Score score;
    Phrases progressions;
    Phrases patterns;
    for (const Line& line : song.lines) {
        const std::string& kind = line.word(0);
        if (kind == "track") {
            score.tracks.push_back(read_track(line));
        } else if (kind == "chords") {
            extend(progressions, line);
        } else if (kind == "pattern") {
            extend(patterns, line);
        } else if (kind == "section") {
            add_section(score, line, progressions, patterns);
        } else {
            line.fail("\"" + kind + "\" has no place in a song");
        }
    }
    if (score.bars == 0) song.head.fail("the song has no section");
    return score;
}

}  // namespace kestrane::synth
