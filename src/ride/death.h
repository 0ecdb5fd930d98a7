// What the rider's death costs: a place in the death counts, a challenge life, and the world's full speed.
#pragma once

namespace kestrane::ride {

class HeadUp;
class Ride;

class Death {
public:
    Death(Ride& ride, HeadUp& head_up);

    /// From then on the player can only watch the challenge end.
    bool took_last_life() const { return took_last_life_; }

private:
    void riderDeath();
    void lose_life();
    void count_death() const;
    void announce() const;

    Ride& ride_;
    HeadUp& head_up_;
    bool took_last_life_ = false;
};

}  // namespace kestrane::ride
