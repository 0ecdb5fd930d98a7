/*
 * Renders a song block to a finished stereo loop. Each track's notes are played into one mono
 * channel, levelled by its measured loudness and panned into the shared mix with any echoes, while
 * a share may go to a single mono feed for the room. The reverberation of that feed joins once all
 * tracks are in, then the tails are folded back to the start. Mastering comes last, so that it
 * works on the loop as it will repeat.
 */
#include "sounds/song.h"

#include "sounds/harmony.h"
#include "sounds/mastering.h"
#include "sounds/reverb.h"
#include "sounds/score.h"

namespace kestrane::synth {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kEighthsPerBar = 8;
constexpr double kEchoBars = 3.0 / 16;
constexpr int kEchoes = 3;
constexpr double kEchoPan = 0.7;

/// A player's touch, in decibels: ghost notes, notes between the beats, and chance.
constexpr double kSoftNote = -8;
constexpr double kOffBeat = -1.5;
constexpr double kUnevenness = 1;

struct Timing {
    double bar_seconds;
    /// The share of a sixteenth by which every second sixteenth comes late.
    double swing;

    // Eighths stay in place, and what lies between them is delayed in proportion to its distance
    // from the nearest one. With 2-second bars and a swing of 0.2, the sixteenth at 1/16 bar moves
    // from 0.125 to 0.15 seconds.
    double seconds_at(double bars) const {
        const double eighths = bars * kEighthsPerBar;
        const double from_eighth = std::abs(eighths - std::round(eighths));
        return (eighths + swing * from_eighth) / kEighthsPerBar * bar_seconds;
    }
};

double touch_of(const ScoreNote& note, Noise& chance) {
    const double beats = note.start * kBeatsPerBar;
    // The margin absorbs rounding in starts built from fractions such as 1/12.
    const bool off_beat = std::abs(beats - std::round(beats)) > 0.01;
    return from_decibels((note.soft ? kSoftNote : 0) + (off_beat ? kOffBeat : 0) + kUnevenness * chance.next());
}

Samples perform(const Track& track, const Patch& patch, const Timing& timing) {
    const double strum = track.line->number("strum", 0);
    // A tune uses few different notes, so each is synthesised only once.
    std::map<std::pair<int, std::size_t>, Samples> played;
    Noise chance(track.notes.size());
    Samples samples;
    double chord_start = -1;
    double late = 0;
    for (const ScoreNote& note : track.notes) {
        // Notes of one step are adjacent and have exactly equal starts, so each comes `strum`
        // seconds after the one before; a new start resets the delay.
        late = note.start == chord_start ? late + strum : 0;
        chord_start = note.start;
        const double length = note.length * timing.bar_seconds;
        // The lookup inserts an empty entry, so `played.size()` below already counts it and gives
        // each new sound its own seed, from 1 up.
        Samples& sound = played[{note.key, to_samples(length)}];
        if (sound.empty())
            sound = play(patch, {.hertz = frequency_of(note.key), .length = length, .seed = played.size()});
        add(samples, sound, to_samples(timing.seconds_at(note.start) + late), touch_of(note, chance));
    }
    return samples;
}

/// `pan` runs from -1, left, to 1, right.
void add_panned(Recording& mix, const Samples& samples, std::size_t start, double gain, double pan) {
    // Runs from 0 to a quarter turn, so the squares of the two gains have the same sum at every
    // position; in the centre each is about 0.71.
    const double angle = (pan + 1) * kTurn / 8;
    add(mix[0], samples, start, gain * std::cos(angle));
    add(mix[1], samples, start, gain * std::sin(angle));
}

void mix_track(Recording& mix, Samples& to_room, const Track& track, const Patches& patches, const Timing& timing) {
    const Line& line = *track.line;
    const auto patch = patches.find(line.word(2));
    if (patch == patches.end()) line.fail("\"" + line.word(2) + "\" is not a patch");
    if (track.notes.empty()) line.fail("no section uses this track");

    Recording part(1);
    const Samples& samples = part[0] = perform(track, patch->second, timing);
    // Tracks are balanced by how loud they are, so that changing a patch does not upset the mix.
    const double gain = from_decibels(line.required("level") - steady_loudness(part));
    add_panned(mix, samples, 0, gain, line.number("pan", 0));
    if (const auto reverb = line.number("reverb")) add(to_room, samples, 0, gain * from_decibels(*reverb));
    if (const auto echo = line.number("echo")) {
        // With `echo` at -6, the echoes are 6, 12 and 18 dB below the track and sound left, right,
        // left.
        for (int i = 1; i <= kEchoes; ++i) {
            add_panned(mix, samples, to_samples(i * kEchoBars * timing.bar_seconds), gain * from_decibels(*echo * i),
                       i % 2 == 0 ? kEchoPan : -kEchoPan);
        }
    }
    // Must follow every read of the line, including that of "strum" in `perform`.
    line.reject_unread_settings();
}

}  // namespace

Recording make_song(const Block& block, const Patches& patches) {
    const Line& head = block.head;
    const Timing timing{.bar_seconds = kBeatsPerBar * 60 / head.required("tempo"), .swing = head.number("swing", 0)};
    const double loudness = head.required("loudness");
    const double room = head.required("room");
    head.reject_unread_settings();
    if (head.required("tempo") <= 0 || room <= 0) head.fail("the tempo and the room must be above 0");

    const Score score = read_score(block);
    Recording mix(2);
    Samples to_room;
    for (const Track& track : score.tracks) mix_track(mix, to_room, track, patches, timing);

    const Recording wet = reverberate(to_room, room);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        add(mix[side], wet[side]);
        wrap(mix[side], to_samples(static_cast<double>(score.bars) * timing.bar_seconds));
    }
    master_loop(mix, loudness);
    return mix;
}

}  // namespace kestrane::synth
