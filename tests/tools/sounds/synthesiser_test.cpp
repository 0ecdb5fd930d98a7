/*
 * Runs recipe text through the parser and on into the effect maker, the score reader or the whole
 * cook, and checks what comes out: the pitch and peak of samples, the placing of notes, and the
 * message for a faulty recipe. The expected values are worked out from the recipe, not taken from
 * stored sound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sounds/cook.h"
#include "sounds/effect.h"
#include "sounds/mastering.h"
#include "sounds/score.h"

namespace kestrane::synth {
namespace {

Recording effect(const std::string& recipe) {
    return make_effect(parse_recipe(recipe, "test").front(), {});
}

/// From the rising zero crossings of the first half second.
double frequency_in(const Samples& samples) {
    std::vector<std::size_t> crossings;
    for (std::size_t i = to_samples(0.05); i < to_samples(0.5); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) crossings.push_back(i);
    }
    // The crossings enclose one period fewer than their number: at 880 Hz, 396 of them span 395
    // periods.
    return static_cast<double>(crossings.size() - 1) / to_seconds(crossings.back() - crossings.front());
}

TEST(Synthesiser, EveryPitchedWaveIsInTune) {
    for (const std::string wave : {"sine", "triangle", "saw", "pulse", "string", "firing"}) {
        // The narrow band around 880 Hz weakens the overtones, so that a rich wave too rises
        // through zero once a period.
        const Recording made = effect("sound a.wav loudness=-20\n " + wave + " freq=A5 length=1 bandpass=880 q=4");
        EXPECT_NEAR(frequency_in(made[0]), 880, 1) << wave;
    }
}

// A sine of peak 0.1 lies 20 dB below full scale, and 3 dB more makes the -23 asked for.
TEST(Synthesiser, ASoundGetsItsLoudnessButNeverPassesTheCeiling) {
    // A sine at full scale is 3 dB down, and the ear's weighting leaves 400 Hz alone.
    EXPECT_NEAR(peak(effect("sound a.wav loudness=-23\n sine freq=400 length=0.5")[0]), 0.1, 0.005);
    EXPECT_NEAR(peak(effect("sound a.wav loudness=0\n noise decay=0.5")[0]), from_decibels(kCeilingDecibels), 1e-4);
}

TEST(Score, PatternsRepeatOverTheChordsAndHoldAcrossBars) {
    const auto blocks = parse_recipe(R"(song a.mp3
        track bass any from=E2
        track keys any from=G3
        chords turn Am | F C
        pattern walk 1-5.
        pattern long ...* | - F#5  # a comment
        section turn bass=walk
        section turn keys=long)",
                                     "test");
    const Score score = read_score(blocks.front());

    const auto note = [](double start, double length, int key) {
        return testing::FieldsAre(start, length, key, false);
    };
    EXPECT_EQ(score.bars, 4);
    // Times count in bars. The root of Am from E2 (40) up is 45 and its fifth 52; bar 1 starts on
    // F, 41, and its second half is C, whose fifth is 55.
    EXPECT_THAT(score.tracks[0].notes,
                testing::ElementsAre(note(0, 0.5, 45), note(0.5, 0.25, 52), note(1, 0.5, 41), note(1.5, 0.25, 55)));
    // The second section starts at bar 2. The chord struck at 2.75 is held into the next bar: 0.25
    // + 0.5 = 0.75.
    EXPECT_THAT(score.tracks[1].notes, testing::ElementsAre(note(2.75, 0.75, 57), note(2.75, 0.75, 60),
                                                            note(2.75, 0.75, 64), note(3.5, 0.5, 78)));
}

TEST(Recipe, AMistakeIsReportedWithItsLine) {
    const std::string song = "song a.mp3 tempo=90 room=1 loudness=-20\n";
    const std::pair<std::string, std::string> mistakes[] = {
        {"patch p\n sine dekay=1", R"(test:2: "dekay" means nothing here)"},
        {"patch p\n sine gain=loud", R"(test:2: "loud" is not a number)"},
        {"patch p\n sine freq=100,200", R"(test:2: the times of "freq" must rise)"},
        {"sound a.wav\n sine", R"(test:1: "loudness" is missing)"},
        {"sound a.wav loudness=-20\n\n tuba", R"(test:3: "tuba" is not a wave)"},
        {song + " pattern p x.x.x.x", "test:2: a bar has 7 steps"},
        {song + " chords c C\n section c drums=p", R"(test:3: "drums" means nothing here)"},
        {song + " track t p\n chords c Cm13\n pattern p 1\n section c t=p", R"(test:3: "Cm13" is not a chord)"},
    };
    for (const auto& [recipe, message] : mistakes) {
        // Parsing stands outside the expectation, so these mistakes must pass it and be reported
        // by the cook.
        const std::vector<Block> blocks = parse_recipe(recipe, "test");
        EXPECT_THAT([&] { cook(blocks, testing::TempDir()); }, testing::ThrowsMessage<RecipeError>(message));
    }
}

}  // namespace
}  // namespace kestrane::synth
