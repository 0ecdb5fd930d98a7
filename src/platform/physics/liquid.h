// Drops of liquid that fall, push each other apart and run along a world's fixed surfaces.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/geometry.h"

namespace kestrane::physics {

class World;

struct LiquidOptions {
    double radius = 3.6;  ///< of one drop, points
    /// The share of an overlap between two drops that one step undoes.
    double pressure = 0.1;
    double lifetime = 60;  ///< seconds
    /// Beyond this the oldest drops go.
    std::size_t capacity = 800;
};

/// The liquid only looks at its world, so pouring it never changes what the bodies do.
class Liquid {
public:
    struct Drop {
        Vec2 position, velocity;
        double age = 0;
    };

    Liquid(const World& world, LiquidOptions options) : world_(world), options_(options) {}

    /// Fills a disc with drops, as far as it can be seen from its centre.
    void pour(Vec2 centre, double radius, Vec2 velocity);
    /// Advances by the world's time step.
    void step();

    const std::vector<Drop>& drops() const { return drops_; }

private:
    void spread();
    void push_apart(Drop& first, Drop& second) const;
    void move(Drop& drop) const;

    const World& world_;
    LiquidOptions options_;
    std::vector<Drop> drops_;
    /// Indices of the drops from left to right.
    std::vector<std::size_t> order_;
};

}  // namespace kestrane::physics
