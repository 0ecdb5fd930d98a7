// The texts over a ride: title, clock, best, medal thresholds, stars and lives.
#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane::ride {

class Ride;

class HeadUp {
public:
    explicit HeadUp(Ride& ride);

    void update();

    /// The place for one more row of this height in the middle of the top edge, or at its right end.
    Vec2 next_centre_row(double height);
    Vec2 next_right_row(double height);

    /// Moves the lives to the middle of the screen, still showing the old count.
    void enlarge_lives() const;
    void show_lives() const;

private:
    void add_clock_cluster(Vec2 corner, double scale);
    void add_medal_lines(double scale);
    void add_star_counter();
    void add_lives();
    void show_best() const;
    void show_stars() const;

    Ride& ride_;
    /// The top of the next free row.
    Vec2 centre_rows_, right_rows_;
    std::string time_label_;
    Text timeText_, scorebest_, n_zvezd_, n_life_;
    Group lives_;
};

}  // namespace kestrane::ride
