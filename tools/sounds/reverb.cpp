#include "sounds/reverb.h"

#include <array>

#include "sounds/filter.h"

namespace kestrane::synth {
namespace {

/// In samples; primes, so that the echoes never line up.
constexpr std::array<std::size_t, 8> kWallDelays = {1031, 1327, 1523, 1871, 2053, 2311, 2699, 3001};
constexpr std::array<std::size_t, 3> kDiffuserDelays = {139, 373, 571};
constexpr double kDiffusion = 0.6;
/// The share of each new sample that a wall passes on; the rest is the one before, which dulls the tail.
constexpr double kBrightness = 0.55;
/// Bass stays dry, or it turns to mud.
constexpr double kLowestHertz = 180;

class Delay {
public:
    explicit Delay(std::size_t length) : samples_(length) {}

    double oldest() const { return samples_[position_]; }
    void push(double sample) {
        samples_[position_] = sample;
        if (++position_ == samples_.size()) position_ = 0;
    }

private:
    std::vector<double> samples_;
    std::size_t position_ = 0;
};

struct Wall {
    Delay delay;
    double kept;
    double echo = 0;
};

/// Smears a click into many without changing its tone.
double diffuse(std::vector<Delay>& diffusers, double sample) {
    for (Delay& delay : diffusers) {
        const double fed = sample + kDiffusion * delay.oldest();
        sample = delay.oldest() - kDiffusion * fed;
        delay.push(fed);
    }
    return sample;
}

}  // namespace

Recording reverberate(const Samples& dry, double seconds) {
    std::vector<Delay> diffusers(kDiffuserDelays.begin(), kDiffuserDelays.end());
    std::vector<Wall> walls;
    walls.reserve(kWallDelays.size());
    for (std::size_t delay : kWallDelays)
        walls.push_back({Delay(delay), from_decibels(-60 * to_seconds(delay) / seconds)});
    Filter bass_cut(Filter::Pass::high, kLowestHertz);
    const double level = 0.3 / std::sqrt(seconds);

    const std::size_t length = dry.size() + to_samples(seconds);
    Recording wet(2, Samples(length));
    for (std::size_t i = 0; i < length; ++i) {
        const double input = level * diffuse(diffusers, bass_cut.next(i < dry.size() ? dry[i] : 0));
        double sum = 0;
        for (Wall& wall : walls) {
            wall.echo += kBrightness * (wall.kept * wall.delay.oldest() - wall.echo);
            sum += wall.echo;
        }
        // Each wall hears all the others, in a way that neither adds nor loses energy.
        const double shared = 2 * sum / kWallDelays.size();
        std::array<double, 2> ears{};
        std::size_t index = 0;
        for (Wall& wall : walls) {
            wall.delay.push(wall.echo - shared + (index % 4 < 2 ? input : -input));
            ears[index++ % 2] += wall.echo;
        }
        wet[0][i] = static_cast<float>(ears[0]);
        wet[1][i] = static_cast<float>(ears[1]);
    }
    return wet;
}

}  // namespace kestrane::synth
