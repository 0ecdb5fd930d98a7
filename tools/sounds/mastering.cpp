/*
 * Measures the loudness of a recording and brings it to a wanted level under a peak ceiling.
 * Filtered samples become powers per 50 ms block, and both loudness measures are taken from those.
 * Mastering cleans the wave first and measures it after, since the gain is the difference between
 * the wanted loudness and what was measured. For a loop, the filter and the limiter carry their
 * state round from the end to the start. A recording needs at least one channel, and its channels
 * must be equally long.
 */
#include "sounds/mastering.h"

#include <algorithm>
#include <numeric>

#include "sounds/filter.h"

namespace kestrane::synth {
namespace {

constexpr double kBlockSeconds = 0.05;
constexpr std::size_t kMomentBlocks = 4;
/// A block with less than this share of the mean power is a rest.
constexpr double kRestPower = 0.05;
/// The ear hears less of what is below the first and about 4 dB more of what is above the second.
constexpr double kDeepHertz = 55;
constexpr double kPresenceHertz = 1500;
// Well above 1500 Hz both filters pass a sample, so its power counts 1 + 1.5 = 2.5 times, and 10
// log10(2.5) is about 4 dB.
constexpr double kPresenceBoost = 1.5;

constexpr double kRumbleHertz = 25;
constexpr double kLimiterAttackSeconds = 0.002;
constexpr double kLimiterReleaseSeconds = 0.05;
constexpr double kSeamLevelSeconds = 0.02;
constexpr double kSeamSlopeSeconds = 0.0003;
constexpr double kSilenceDecibels = -50;  // below the peak
constexpr double kLastFadeSeconds = 0.008;

std::vector<double> block_powers(const Recording& recording) {
    const std::size_t block = to_samples(kBlockSeconds);
    // The division drops a part block, which the spare blocks take in. The rest of them stay at
    // zero, so even an empty recording has one whole moment to measure.
    std::vector<double> powers(recording.front().size() / block + kMomentBlocks);
    for (const Samples& samples : recording) {
        Filter deep(Filter::Pass::high, kDeepHertz);
        Filter presence(Filter::Pass::high, kPresenceHertz);
        for (std::size_t start = 0; start < samples.size(); start += block) {
            double energy = 0;
            for (std::size_t i = start; i < std::min(start + block, samples.size()); ++i) {
                const double heard = deep.next(samples[i]);
                const double bright = presence.next(samples[i]);
                energy += heard * heard + kPresenceBoost * bright * bright;
            }
            powers[start / block] += energy / static_cast<double>(block);
        }
    }
    return powers;
}

double mean_above(const std::vector<double>& powers, double threshold) {
    double sum = 0;
    int count = 0;
    for (double power : powers) {
        if (power <= threshold) continue;
        sum += power;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

double to_loudness(double power) {
    // The floor puts silence at -120 dB. Minus infinity would ask for an infinite gain, and zero
    // times that is not a number.
    return 10 * std::log10(std::max(power, 1e-12));
}

void remove_rumble(Samples& samples, bool loop) {
    Filter filter(Filter::Pass::high, kRumbleHertz);
    // The end of the loop runs through first, its output dropped, so the filter is already settled
    // when it meets the first sample.
    if (loop) {
        const std::size_t run_up = std::min<std::size_t>(samples.size(), kSampleRate);
        for (std::size_t i = samples.size() - run_up; i < samples.size(); ++i) filter.next(samples[i]);
    }
    for (float& sample : samples) sample = static_cast<float>(filter.next(sample));
}

/// Lets each dip of the gain recover over `seconds`, in the direction of the iterators.
template <class Iterator>
void spread_dips(Iterator first, Iterator last, double seconds, bool loop) {
    const double recovery = 1 / (seconds * kSampleRate);
    double gain = 1;
    // The second lap starts from the gain that the first ended with, so a dip near the loop's end
    // still recovers across its start.
    for (int lap = 0; lap < (loop ? 2 : 1); ++lap) {
        for (Iterator at = first; at != last; ++at) {
            // A dip is followed at once. On the way back the distance to 1 shrinks to about 37% in
            // `seconds`, so 0.5 rises to about 0.82.
            gain = std::min<double>(*at, gain + (1 - gain) * recovery);
            *at = static_cast<float>(gain);
        }
    }
}

/// Amplifies by `decibels`, ducking smoothly around every peak that would pass the ceiling.
void amplify(Recording& recording, double decibels, bool loop) {
    const auto ceiling = static_cast<float>(from_decibels(kCeilingDecibels));
    // One gain for all channels, or a peak in one would shift the sound sideways. A sample at
    // twice the ceiling asks for 0.5.
    Samples gains(recording.front().size(), 1);
    for (Samples& samples : recording) {
        scale(samples, from_decibels(decibels));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (std::abs(samples[i]) > ceiling) gains[i] = std::min(gains[i], ceiling / std::abs(samples[i]));
        }
    }
    // Forwards shapes the recovery after a peak, backwards the approach to it. Both passes only
    // lower gains, so the ceiling still holds.
    spread_dips(gains.begin(), gains.end(), kLimiterReleaseSeconds, loop);
    spread_dips(gains.rbegin(), gains.rend(), kLimiterAttackSeconds, loop);
    for (Samples& samples : recording) {
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i];
    }
}

/// An MP3 encoder takes a file to begin and end in silence, and blurs the steps from and to it into a click at the
/// seam. So the wave is bent, too gently to be heard, to meet the seam at zero and level.
void ease_seam(Samples& samples) {
    const double level = (samples.front() + samples.back()) / 2;
    const double slope = samples.front() - samples.back();
    const auto window = [](double seconds, double width) {
        return seconds < width ? (1 + std::cos(std::numbers::pi * seconds / width)) / 2 : 0;
    };
    for (std::size_t i = 0; i < std::min(to_samples(kSeamLevelSeconds), samples.size() / 2); ++i) {
        const double offset = level * window(to_seconds(i), kSeamLevelSeconds);
        // The seam lies midway between the last sample and the first, hence the half. With 0.3 in
        // front and 0.1 at the back, level and slope are both 0.2: the front loses 0.2 + 0.1, the
        // back 0.2 - 0.1, and both reach zero.
        const double tilt = slope * (static_cast<double>(i) + 0.5) * window(to_seconds(i), kSeamSlopeSeconds);
        samples[i] -= static_cast<float>(offset + tilt);
        samples[samples.size() - 1 - i] -= static_cast<float>(offset - tilt);
    }
}

void trim_end(Recording& recording) {
    std::size_t length = 0;
    for (const Samples& samples : recording) {
        const double silence = peak(samples) * from_decibels(kSilenceDecibels);
        const auto last =
            std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > silence; });
        // Counts up to and including the last audible sample. The longest channel decides for all,
        // and a silent recording gets 0.
        length = std::max(length, static_cast<std::size_t>(samples.rend() - last));
    }
    const std::size_t fade = std::min(length, to_samples(kLastFadeSeconds));
    for (Samples& samples : recording) {
        samples.resize(length);
        for (std::size_t i = 0; i < fade; ++i)
            samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

double steady_loudness(const Recording& recording) {
    const std::vector<double> powers = block_powers(recording);
    // The mean of all blocks that are not blank sets the bar for a second mean. Powers of 1, 1 and
    // 0.01 average 0.67, so the bar is 0.034 and the result 1.
    return to_loudness(mean_above(powers, kRestPower * mean_above(powers, 0)));
}

double momentary_loudness(const Recording& recording) {
    const std::vector<double> powers = block_powers(recording);
    double loudest = 0;
    for (std::size_t i = 0; i + kMomentBlocks <= powers.size(); ++i) {
        // A sound of a single block is averaged with three blank ones, and so measures 6 dB below
        // a lasting one.
        loudest = std::max(loudest, std::accumulate(&powers[i], &powers[i] + kMomentBlocks, 0.0) / kMomentBlocks);
    }
    return to_loudness(loudest);
}

void master_once(Recording& recording, double loudness) {
    for (Samples& samples : recording) remove_rumble(samples, false);
    // Trimming follows the filter, which would otherwise disturb the fade to zero.
    trim_end(recording);
    amplify(recording, loudness - momentary_loudness(recording), false);
}

void master_loop(Recording& recording, double loudness) {
    for (Samples& samples : recording) {
        remove_rumble(samples, true);
        // Also after the filter, which would move the ends off zero. The gain that follows only
        // multiplies, so they stay there.
        ease_seam(samples);
    }
    amplify(recording, loudness - steady_loudness(recording), true);
}

}  // namespace kestrane::synth
