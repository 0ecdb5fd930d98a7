// The picture of a level: its lines and objects, and how the objects show what happens to them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/handle.h"
#include "platform/physics/particles.h"

namespace kestrane::ride {

class Ride;
struct TrackObject;

class TrackView {
public:
    explicit TrackView(Ride& ride);

    /// One frame of moving objects, spinning saws and particles.
    void update();

private:
    Group add_lines();
    Node add_object(const TrackObject& object) const;
    void follow_events();
    void take_star(int star);
    void flash_portals(int entry);
    void burst(std::string_view effect_file, int object);

    Ride& ride_;
    Group objects_;
    /// By their index in the track.
    std::vector<Node> nodes_;
    std::vector<int> moving_;
    std::vector<Node> saws_;
    Particles particles_;
};

}  // namespace kestrane::ride
