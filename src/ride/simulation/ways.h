// Objects that travel between way markers.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/world.h"
#include "ride/simulation/track.h"

namespace kestrane::ride {

class Ways {
public:
    /// A moving object has come upon a gravity changer. Both are indices of the track.
    struct Meeting {
        int mover, changer;
    };

    /// Objects that lie on a marker meet it at once, and set off at the first `advance`.
    Ways(const physics::World& world, Track& track);

    /// One frame of every motion.
    std::vector<Meeting> advance();

    /// The objects that a marker has ever acted on.
    std::vector<int> moved_objects() const;

private:
    struct WayPoint {
        Vec2 position;
        int marker;
    };

    struct Mover {
        int object;
        std::vector<int> touching;
        std::optional<int> last_marker;
        std::vector<WayPoint> path;
        std::optional<Vec2> target;
        /// Once a back marker has acted: the way point that is the target, and the step to the next.
        std::optional<int> shuttle_point;
        int shuttle_step = -1;
    };

    std::vector<int> newly_touched(Mover& mover) const;
    void meet_marker(Mover& mover, int marker) const;
    void move(Mover& mover);
    static void start_next_leg(Mover& mover);

    const physics::World& world_;
    Track& track_;
    std::vector<Mover> movers_;
};

}  // namespace kestrane::ride
