/*
 * Reads sprays from JSON, scatters them as single particles and moves those frame by frame. emit
 * only fills the particle list; nothing shows until the next update, which ages each particle and
 * builds the sprite list anew from those that are alive. The checks made in parsing are what the
 * later arithmetic rests on, so an effect built by hand must meet them too.
 */
#include "platform/physics/particles.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/display/group.h"
#include "platform/files/json.h"

namespace kestrane {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kMostInASpray = 2000;

double number(const Json& value) {
    return value.number().value_or(0);
}

/// One number, or a pair of them.
ParticleSpray::Range range(const Json& value) {
    if (value.is_array()) return {number(value[0]), number(value[1])};
    return {number(value), number(value)};
}

ParticleSpray parse_spray(const Json& json) {
    // Clamped before the cast, which is undefined for a double that an int cannot hold: 5000
    // becomes 2000, and 0.5 becomes 0, which parse_particle_effect then refuses.
    ParticleSpray spray{.count = static_cast<int>(std::clamp(number(json["count"]), 0.0, kMostInASpray)),
                        .duration = number(json["duration"]),
                        .life = range(json["life"]),
                        .distance = range(json["distance"]),
                        .speed = range(json["speed"]),
                        .start_size = range(json["start_size"]),
                        .end_size = range(json["end_size"]),
                        .drag = number(json["drag"]),
                        .gravity = {number(json["gravity"][0]), number(json["gravity"][1])}};
    for (const Json& color : json["colors"].items()) {
        spray.colors.push_back({number(color[0]), number(color[1]), number(color[2]), number(color[3])});
    }
    return spray;
}

// Needs at least one colour. With three colours and a progress of 0.75 the place is 1.5, halfway
// from the second to the third. The min keeps `to` inside the list for a single colour.
Color color_at(const std::vector<Color>& colors, double progress) {
    const double place = progress * static_cast<double>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Color from = colors[index], to = colors[std::min(index + 1, colors.size() - 1)];
    const double t = place - static_cast<double>(index);
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace

Result<ParticleEffect> parse_particle_effect(std::string_view json) {
    const Json document = Json::parse(json);
    ParticleEffect effect;
    for (const Json& entry : document["sprays"].items()) {
        const ParticleSpray& spray = effect.emplace_back(parse_spray(entry));
        // update divides by the life, and color_at takes a first colour for granted. One bad spray
        // refuses the whole effect.
        if (spray.count == 0 || spray.life.low <= 0 || spray.colors.empty()) {
            return Failure{"a spray needs a count, a life and colours"};
        }
    }
    if (effect.empty()) return Failure{"no sprays"};
    return effect;
}

Particles::Particles(const Group& group, Random& random) : sprites_(group->add_sprites()), random_(random) {}

void Particles::emit(const ParticleEffect& effect, Vec2 position) {
    const auto draw = [this](ParticleSpray::Range range) { return random_.uniform(range.low, range.high); };
    for (const ParticleSpray& spray : effect) {
        for (int i = 0; i < spray.count; ++i) {
            // One angle serves both offset and velocity, so the particle starts out along the line
            // from the centre.
            const Vec2 direction = Vec2{1, 0}.rotated(random_.uniform(0, 360));
            // Later births are negative ages: a count of 4 over 1 second gives 0, -0.25, -0.5 and
            // -0.75.
            particles_.push_back({.position = position + direction * draw(spray.distance),
                                  .velocity = direction * draw(spray.speed),
                                  .gravity = spray.gravity,
                                  .age = -spray.duration * i / spray.count,
                                  .life = draw(spray.life),
                                  .start_size = draw(spray.start_size),
                                  .end_size = draw(spray.end_size),
                                  .drag = spray.drag,
                                  .colors = spray.colors});
        }
    }
}

void Particles::update() {
    sprites_->sprites.clear();
    for (Particle& particle : particles_) {
        particle.age += kFrameSeconds;
        // The unborn wait in place. The expired are skipped, which keeps progress below 1, and
        // erased after the loop, since erasing here would upset the iteration.
        if (particle.age < 0 || particle.age >= particle.life) continue;
        // The new velocity moves the position. At a drag of 0.6 and no gravity, a speed of 100
        // drops to 99 in one frame.
        particle.velocity += (particle.gravity - particle.velocity * particle.drag) * kFrameSeconds;
        particle.position += particle.velocity * kFrameSeconds;
        const double progress = particle.age / particle.life;
        sprites_->sprites.push_back({.position = particle.position,
                                     .size = std::lerp(particle.start_size, particle.end_size, progress),
                                     .color = color_at(particle.colors, progress)});
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

}  // namespace kestrane
