#include "platform/physics/liquid.h"

#include <algorithm>
#include <numeric>

#include "platform/physics/world.h"

namespace kestrane::physics {
namespace {

/// Drops closer than this many radii push each other away.
constexpr double kSpacing = 1.5;
/// A poured disc bursts: each drop flies outward at this many times its distance from the centre, every second.
constexpr double kBurst = 6;
/// Pressure acts as it would in a step of this length, whatever the world's step.
constexpr double kPressureSeconds = 1.0 / 60;
/// The share of their closing speed that two overlapping drops lose in a step.
constexpr double kDamping = 0.25;
/// Points that a drop keeps from a surface, so that it lies on it and its next ray starts outside.
constexpr double kClearance = 2.5;
/// The share of its speed along a surface that a drop loses in a second.
constexpr double kDrag = 3;

}  // namespace

void Liquid::pour(Vec2 centre, double radius, Vec2 velocity) {
    const double spacing = kSpacing * options_.radius;
    const int count = std::max(1, static_cast<int>(std::numbers::pi * radius * radius / (spacing * spacing)));
    // A sunflower's spiral fills the disc evenly, without the rows that would fall as rows.
    constexpr double kGoldenAngle = 137.508;
    for (int i = 0; i < count; ++i) {
        const double turn = kGoldenAngle * static_cast<double>(drops_.size());
        const Vec2 position = centre + Vec2{radius * std::sqrt((i + 0.5) / count), 0}.rotated(turn);
        if (!world_.cast_ray(centre, position)) drops_.push_back({position, velocity + (position - centre) * kBurst});
    }
    if (drops_.size() > options_.capacity) {
        drops_.erase(drops_.begin(), drops_.end() - static_cast<std::ptrdiff_t>(options_.capacity));
    }
}

void Liquid::step() {
    if (drops_.empty()) return;
    const double seconds = world_.time_step();
    const Vec2 fall = world_.gravity() * (world_.points_per_metre() * seconds);
    for (Drop& drop : drops_) {
        drop.age += seconds;
        drop.velocity += fall;
    }
    std::erase_if(drops_, [&](const Drop& drop) { return drop.age > options_.lifetime; });
    spread();
    for (Drop& drop : drops_) move(drop);
}

/// Sweeps from left to right, so that each drop meets only those in its own column.
void Liquid::spread() {
    order_.resize(drops_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::sort(order_.begin(), order_.end(),
              [&](std::size_t a, std::size_t b) { return drops_[a].position.x < drops_[b].position.x; });

    const double reach = kSpacing * options_.radius;
    for (auto first = order_.begin(); first != order_.end(); ++first) {
        Drop& drop = drops_[*first];
        for (auto second = first + 1; second != order_.end(); ++second) {
            Drop& other = drops_[*second];
            if (other.position.x - drop.position.x >= reach) break;
            if (std::abs(other.position.y - drop.position.y) < reach) push_apart(drop, other);
        }
    }
}

void Liquid::push_apart(Drop& first, Drop& second) const {
    const double gap = distance(first.position, second.position);
    const double overlap = kSpacing * options_.radius - gap;
    if (overlap <= 0) return;
    const Vec2 outward = gap > 0 ? (second.position - first.position) / gap : Vec2{1, 0};
    const double closing = std::max(0.0, dot(first.velocity - second.velocity, outward));
    const double push = overlap * options_.pressure / kPressureSeconds + closing * kDamping;
    const Vec2 share = outward * (push / 2 * world_.time_step() / kPressureSeconds);
    first.velocity -= share;
    second.velocity += share;
}

void Liquid::move(Drop& drop) const {
    const double seconds = world_.time_step();
    // A drop that meets a surface slides along it; one that meets a second as well sits in a corner.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Vec2 target = drop.position + drop.velocity * seconds;
        const auto hit = world_.cast_ray(drop.position, target + drop.velocity.normalised() * kClearance);
        if (!hit) {
            drop.position = target;
            return;
        }
        const Vec2 along = drop.velocity - hit->normal * dot(drop.velocity, hit->normal);
        drop.velocity = along * (1 - kDrag * seconds);
        drop.position += hit->normal * (kClearance - dot(drop.position - hit->point, hit->normal));
    }
    drop.velocity = {};
}

}  // namespace kestrane::physics
