// Decides when the rider is thrown off, and when a head, a limb or a wheel comes off.
#pragma once

#include "ride/simulation/run.h"

namespace kestrane::ride {

class Crashes {
public:
    /// Listens to the rider's parts and to whatever the vehicle stands on.
    explicit Crashes(Run& run);

    /// After each physics step.
    void follow_blows();

private:
    void part_touches(Part part, const physics::Contact& contact);
    void head_hits(Mark ground, double speed);
    void limb_hits(Part part, Mark ground, double speed);
    void test_neck();
    double strain_on(Part part) const;
    void wound(Part part, bool by_blast);

    void listen_to_wheel(Wheel& wheel, event::Knocked::What what, bool Footing::*footing);
    void knock(event::Knocked::What what, double force);

    Run& run_;
    PerPart<bool> wounded_;
    /// Steps for which the last blow to the head may still reach the neck.
    int neck_watch_ = 0;
    /// The speed of the hardest blow that the neck is being watched for.
    double head_blow_ = 0;
};

}  // namespace kestrane::ride
