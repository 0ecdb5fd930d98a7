// An online race as the ride sees it: the time left, the player's rank, and the closing of the round.
#pragma once

#include "platform/display/handle.h"

namespace kestrane::ride {

class HeadUp;
class Ride;

class RaceRound {
public:
    RaceRound(Ride& ride, HeadUp& head_up);

    /// Every frame. The texts follow `gWS.timeGlob`, `gWS.textRanking` and `gWS.textRankingAll`.
    void update();

private:
    enum class Stage { racing, over, next_announced };

    void show_readings() const;
    void close();

    Ride& ride_;
    Stage online_end_ = Stage::racing;
    Group ranking_;
    Text time_text_, ranking_text_, ranking_number_you_, ranking_number_all_;
};

}  // namespace kestrane::ride
