/*
 * Parses a curve into points with strictly rising times and interpolates between them; `at` relies
 * on that order and on there being a point.
 */
#include "sounds/curve.h"

#include <cmath>

#include "sounds/recipe.h"

namespace kestrane::synth {

std::optional<Curve> Curve::read(const Line& line, const std::string& name, Glide glide) {
    const auto text = line.text(name);
    if (!text) return std::nullopt;

    Curve curve(0);
    curve.glide_ = glide;
    curve.points_.clear();
    for (const std::string& piece : split(*text, ',')) {
        const std::size_t mark = piece.find('@');
        // A piece without a time counts as 0 seconds, so only the first can go without.
        const Point point{.seconds = mark == std::string::npos ? 0 : line.to_number(piece.substr(mark + 1)),
                          .value = line.to_number(piece.substr(0, mark))};
        // Equal times are refused as well, since `at` divides by their difference.
        if (!curve.points_.empty() && point.seconds <= curve.points_.back().seconds) {
            line.fail("the times of \"" + name + "\" must rise");
        }
        // Gliding by ratios divides by one value and raises the quotient to a power.
        if (glide == Glide::ratios && point.value <= 0) line.fail("\"" + name + "\" must stay above 0");
        curve.points_.push_back(point);
    }
    if (curve.points_.empty()) line.fail("\"" + name + "\" has no value");
    return curve;
}

double Curve::at(double seconds) const {
    if (seconds <= points_.front().seconds) return points_.front().value;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& from = points_[i - 1];
        const Point& to = points_[i];
        if (seconds >= to.seconds) continue;
        const double part = (seconds - from.seconds) / (to.seconds - from.seconds);
        if (glide_ == Glide::steps) return std::lerp(from.value, to.value, part);
        return from.value * std::pow(to.value / from.value, part);
    }
    return points_.back().value;
}

}  // namespace kestrane::synth
