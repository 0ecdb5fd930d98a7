// A trick level's score, its running combo, and the screen that ends it when time is over.
#pragma once

#include "platform/display/handle.h"
#include "platform/time/clock.h"
#include "ride/simulation/tricks.h"

namespace kestrane::ride {

class HeadUp;
class Ride;

class TrickDisplay {
public:
    /// Shows nothing on any other kind of level.
    TrickDisplay(Ride& ride, HeadUp& head_up);

    void update();

private:
    void show_combo(const Combo& combo) const;
    void show_time_over() const;

    Ride& ride_;
    Text score_trick_, trick_name_s_, trick_name_;
    int shown_score_ = -1;
    Combo shown_combo_;
    Transition fade_;
};

}  // namespace kestrane::ride
