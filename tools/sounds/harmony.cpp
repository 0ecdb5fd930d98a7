/*
 * Turns the names of notes and chords into key numbers, and keys into frequencies. Both parsers
 * take the letter off first and read the rest as an octave or a quality.
 */
#include "sounds/harmony.h"

#include <algorithm>
#include <map>

#include "sounds/samples.h"

namespace kestrane::synth {
namespace {

constexpr int kConcertKey = 69;
constexpr double kConcertHertz = 440;

const std::map<std::string_view, std::vector<int>> kQualities = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},      {"6", {0, 4, 7, 9}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"7sus", {0, 5, 7, 10}},
};

/// Takes a letter with its sharp or flat off the front of `text`; gives semitones above C.
std::optional<int> take_letter(std::string_view& text) {
    // A letter's position is its semitones above C: E is at 4, F at 5.
    constexpr std::string_view kLetters = "C D EF G A B";
    if (text.empty() || text.front() < 'A' || text.front() > 'G') return std::nullopt;
    int semitones = static_cast<int>(kLetters.find(text.front()));
    text.remove_prefix(1);
    if (text.starts_with('#') || text.starts_with('b')) {
        // May leave the octave: C flat is -1, B sharp 12.
        semitones += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return semitones;
}

int first_key_from(int lowest, int semitones_above_c) {
    // The remainder of a negative number is negative, hence the second one: C from 40 up gives -4,
    // then 8, so key 48.
    return lowest + ((semitones_above_c - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

std::optional<int> parse_note(std::string_view name) {
    const auto letter = take_letter(name);
    if (!letter || name.size() != 1 || name.front() < '0' || name.front() > '9') return std::nullopt;
    // C4 is 60, and A4 is 69, the concert key.
    return *letter + kOctave * (name.front() - '0' + 1);
}

double frequency_of(int key) {
    return kConcertHertz * from_semitones(key - kConcertKey);
}

int Chord::tone(std::size_t index, int lowest) const {
    // An index past the chord's tones gives the root an octave up.
    return first_key_from(lowest, root) + (index < intervals.size() ? intervals[index] : kOctave);
}

std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> keys;
    for (int interval : intervals) keys.push_back(first_key_from(lowest, root + interval));
    // Packed so closely, a major seventh would rub against the root, which the bass has anyway.
    if (intervals.back() == kOctave - 1) keys.erase(keys.begin());
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<Chord> parse_chord(std::string_view symbol) {
    const auto root = take_letter(symbol);
    // `symbol` is now without its root: "F#m7" leaves "m7", and "F" the empty major.
    const auto quality = kQualities.find(symbol);
    if (!root || quality == kQualities.end()) return std::nullopt;
    return Chord{*root, quality->second};
}

}  // namespace kestrane::synth
