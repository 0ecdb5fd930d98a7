// A setting that changes with time, written "150,45@0.1": 150 at the start, 45 from a tenth of a second on.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrane::synth {

class Line;

class Curve {
public:
    /// Frequencies glide by `ratios`, as the ear hears them; decibels and the rest by `steps`.
    enum class Glide { steps, ratios };

    Curve(double constant) : points_{{0, constant}} {}
    static std::optional<Curve> read(const Line& line, const std::string& name, Glide glide);

    double at(double seconds) const;

private:
    struct Point {
        double seconds;
        double value;
    };

    std::vector<Point> points_;
    Glide glide_ = Glide::steps;
};

}  // namespace kestrane::synth
