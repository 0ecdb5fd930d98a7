// Bursts of particles, described by JSON files of the resource folder. See docs/ride.md.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/result.h"
#include "platform/display/handle.h"

namespace kestrane {

class Random;

/// One kind of particle in an effect. Times are seconds, lengths points.
struct ParticleSpray {
    /// Each particle draws its own value.
    struct Range {
        double low = 0, high = 0;
    };

    int count = 0;        ///< born evenly over `duration`
    double duration = 0;  ///< 0 is all at once
    Range life, distance, speed, start_size, end_size;
    double drag = 0;  ///< the share of its speed that a particle loses in a second
    Vec2 gravity;
    std::vector<Color> colors;  ///< spread evenly over a particle's life
};

/// Later sprays lie on top.
using ParticleEffect = std::vector<ParticleSpray>;

Result<ParticleEffect> parse_particle_effect(std::string_view json);

/// Plays any number of effects in one group.
class Particles {
public:
    Particles(const Group& group, Random& random);

    void emit(const ParticleEffect& effect, Vec2 position);
    /// Advances by one frame.
    void update();

private:
    struct Particle {
        Vec2 position, velocity, gravity;
        double age, life;  ///< the age is negative until it is born
        double start_size, end_size, drag;
        std::vector<Color> colors;
    };

    Sprites sprites_;
    Random& random_;
    std::vector<Particle> particles_;
};

}  // namespace kestrane
