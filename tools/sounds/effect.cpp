#include "sounds/effect.h"

#include "sounds/mastering.h"
#include "sounds/reverb.h"

namespace kestrane::synth {
namespace {

/// One line of the block: a patch or a single layer, played once or many times.
struct Cue {
    Patch patch;
    Note note;
    /// Decibels, over the time of each playing.
    Curve gain = 0;
    double at = 0;
    int repeat = 1;
    double every = 0;
    /// What each repeat adds, in semitones and in decibels.
    double climb = 0;
    double fade = 0;
    /// Chance: the share of `every` by which a repeat may be late, and the semitones by which it may stray.
    double scatter = 0;
    double stray = 0;
};

Cue read_cue(const Line& line, const Patches& patches, std::optional<double> loop) {
    Cue cue{.note = {.length = line.number("length")},
            .at = line.number("at", 0),
            .repeat = static_cast<int>(line.number("repeat", 1)),
            .every = line.number("every", 0),
            .climb = line.number("climb", 0),
            .fade = line.number("fade", 0),
            .scatter = line.number("scatter", 0),
            .stray = line.number("stray", 0)};
    if (cue.at < 0 || cue.every < 0 || cue.note.length.value_or(0) < 0) line.fail("a time cannot be negative");

    if (const auto patch = patches.find(line.word(0)); patch != patches.end()) {
        cue.patch = patch->second;
        cue.note.hertz = Curve::read(line, "freq", Curve::Glide::ratios).value_or(cue.note.hertz);
        cue.gain = Curve::read(line, "gain", Curve::Glide::steps).value_or(0);
    } else {
        cue.patch = {Layer::read(line)};
    }

    const bool decays =
        std::any_of(cue.patch.begin(), cue.patch.end(), [](const Layer& layer) { return layer.envelope.decay; });
    if (loop && !decays && !cue.note.length) {
        cue.note.length = loop;
        cue.note.endless = true;
    }
    line.reject_unread_settings();
    return cue;
}

void add_cue(Samples& mix, const Cue& cue, Noise& chance) {
    for (int i = 0; i < cue.repeat; ++i) {
        Note note = cue.note;
        note.detune = from_semitones(cue.climb * i + cue.stray * chance.next());
        note.seed = static_cast<std::uint64_t>(std::abs(chance.next()) * 1e6);
        Samples samples = play(cue.patch, note);
        for (std::size_t k = 0; k < samples.size(); ++k) {
            samples[k] *= static_cast<float>(from_decibels(cue.gain.at(to_seconds(k)) + cue.fade * i));
        }
        const double late = i == 0 ? 0 : cue.scatter * std::abs(chance.next());
        add(mix, samples, to_samples(cue.at + cue.every * (i + late)));
    }
}

/// An effect's loop has no first beat, so it may as well join where its wave lies stillest.
void start_at_calmest(Samples& loop) {
    constexpr float kSlopeWeight = 10;
    const auto unrest = [&](std::size_t i) {
        return std::abs(loop[i] + loop[i - 1]) + kSlopeWeight * std::abs(loop[i] - loop[i - 1]);
    };
    std::size_t calmest = 1;
    for (std::size_t i = 2; i < loop.size(); ++i) {
        if (unrest(i) < unrest(calmest)) calmest = i;
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(calmest), loop.end());
}

/// Sounds made from the same lines still differ in their noise.
std::uint64_t seed_of(const std::string& name) {
    std::uint64_t seed = 0;
    for (unsigned char letter : name) seed = seed * 31 + letter;
    return seed;
}

}  // namespace

Recording make_effect(const Block& block, const Patches& patches) {
    const Line& head = block.head;
    const double loudness = head.required("loudness");
    const std::optional<double> loop = head.number("loop");
    const std::optional<double> room = head.number("room");
    const double reverb = room ? head.required("reverb") : 0;
    head.reject_unread_settings();
    if (loop.value_or(1) < 0.01 || room.value_or(1) < 0.01) head.fail("the loop or the room is too short");

    Samples mix;
    Noise chance(seed_of(head.word(1)));
    for (const Line& line : block.lines) add_cue(mix, read_cue(line, patches, loop), chance);
    if (peak(mix) == 0) head.fail("the sound is silent");
    if (room) add(mix, reverberate(mix, *room).front(), 0, from_decibels(reverb));

    Recording recording{std::move(mix)};
    if (loop) {
        wrap(recording[0], to_samples(*loop));
        start_at_calmest(recording[0]);
        master_loop(recording, loudness);
    } else {
        master_once(recording, loudness);
    }
    return recording;
}

}  // namespace kestrane::synth
