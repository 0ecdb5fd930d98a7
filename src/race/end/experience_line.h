// The experience that a finish earns, as the rank panel shows it under its rows: the tiers joined by " + " and
// ended by " = ", then "xp", the amount and "x2", on as many lines as the panel's width needs.
#pragma once

#include <string>
#include <vector>

#include "platform/display/group.h"

namespace kestrane::race {

class ExperienceLine {
public:
    /// The first line's centre lies at `at`; no line grows wider than `width`.
    ExperienceLine(const Group& parent, Vec2 at, double width);

    /// Shows the tiers' texts and the points that they are worth, before doubling. Returns how far the lines reach
    /// below the first one's centre.
    double show(const std::vector<std::string>& tiers, int points, int factor);

private:
    /// The tiers, joined and broken between two of them where a line would grow too wide, the last one with room
    /// for an amount so wide.
    std::vector<std::string> wrapped(const std::vector<std::string>& tiers, double amount_width) const;
    /// "xp", the amount and "x2" on `line`, after its text; returns where they end.
    double add_amount(const Group& line, double after, int points, int factor) const;

    Group group_;
    double width_;
};

}  // namespace kestrane::race
