/*
 * Moves objects along the paths that way markers give them. The constructor finds the objects that
 * a marker sets off and keeps only those as movers; `advance` then moves each one, lets newly
 * touched markers change its course, and reports the other things it has come upon. A path grows
 * as go markers are met, and a back marker turns it into a shuttle between its ends.
 */
#include "ride/simulation/ways.h"

#include <algorithm>
#include <iterator>

namespace kestrane::ride {
namespace {

/// Points a frame: 100 a second.
constexpr double kWaySpeed = 100.0 / 60;
/// How far a go marker sends an object that meets no other.
constexpr double kGoDistance = 50000;

}  // namespace

Ways::Ways(const physics::World& world, Track& track) : world_(world), track_(track) {
    for (int index = 0; index < track.size(); ++index) {
        if (track[index].mark == Mark::way || track[index].mark == Mark::finish) continue;
        Mover mover{.object = index};
        // This also fills `touching`, so whatever overlaps the object at the start does not count
        // as new in the first `advance`.
        for (const int other : newly_touched(mover)) {
            if (track[other].mark == Mark::way) meet_marker(mover, other);
        }
        // Markers stand still, so an object that none sets off now will never move.
        if (!mover.path.empty()) movers_.push_back(std::move(mover));
    }
}

std::vector<Ways::Meeting> Ways::advance() {
    std::vector<Meeting> meetings;
    for (Mover& mover : movers_) {
        // A mover without a target is passed over before its contacts are looked up, so once a
        // stop marker has halted it no marker can set it off again.
        if (!mover.target || !track_[mover.object].body) continue;
        move(mover);
        for (const int other : newly_touched(mover)) {
            if (track_[other].mark == Mark::way) {
                meet_marker(mover, other);
            } else {
                meetings.push_back({mover.object, other});
            }
        }
    }
    return meetings;
}

std::vector<int> Ways::moved_objects() const {
    std::vector<int> objects;
    for (const Mover& mover : movers_) objects.push_back(mover.object);
    return objects;
}

/// In the level's order.
std::vector<int> Ways::newly_touched(Mover& mover) const {
    std::vector<int> touching, fresh;
    for (const physics::Body& other : world_.overlapping(track_[mover.object].body, kMeetsMovers)) {
        touching.push_back(other.tag().index);
    }
    // `set_difference` needs both lists sorted, and this one is kept for the next frame. If {2, 5}
    // was touched before and {5, 7} is now, only 7 is new; 2 counts as new again if it returns.
    std::sort(touching.begin(), touching.end());
    std::set_difference(touching.begin(), touching.end(), mover.touching.begin(), mover.touching.end(),
                        std::back_inserter(fresh));
    mover.touching = std::move(touching);
    return fresh;
}

void Ways::meet_marker(Mover& mover, int marker) const {
    // The same marker does not act twice in a row, and a shuttling object obeys no marker at all.
    if (mover.last_marker == marker || mover.shuttle_point) return;
    mover.last_marker = marker;
    const Vec2 position = track_[mover.object].placement.position;
    switch (track_[marker].way_type) {
        case WayType::go:
            mover.target = position + pointing(track_[marker].placement.rotation) * kGoDistance;
            // The path stores where the object was when it met the marker, not where the marker
            // lies, and only for the first meeting with each.
            if (std::none_of(mover.path.begin(), mover.path.end(),
                             [&](const WayPoint& point) { return point.marker == marker; })) {
                mover.path.push_back({position, marker});
            }
            break;
        case WayType::stop: mover.target.reset(); break;
        case WayType::back:
            // With no earlier way point there is nowhere to go back to. This also ensures that a
            // shuttle has at least two points.
            if (mover.path.empty()) break;
            mover.shuttle_point = static_cast<int>(mover.path.size());
            mover.path.push_back({position, marker});
            start_next_leg(mover);
            break;
    }
}

void Ways::move(Mover& mover) {
    TrackObject& object = track_[mover.object];
    Vec2& position = object.placement.position;
    const Vec2 ahead = *mover.target - position;
    // The last step lands exactly on the target. That prevents overshooting, and a distance of 0
    // is never normalised.
    const bool arrives = ahead.length() <= kWaySpeed;
    position = arrives ? *mover.target : position + ahead.normalised() * kWaySpeed;
    object.body.set_position(position);
    if (!arrives) return;
    mover.target.reset();
    if (mover.shuttle_point) start_next_leg(mover);
}

// Turns round at either end of the path. With three points, a shuttle that begins at 2 heads for
// 1, 0, 1, 2, 1 and so on. It needs two points or more, or the step would leave the path.
void Ways::start_next_leg(Mover& mover) {
    int& point = *mover.shuttle_point;
    if (point == 0) mover.shuttle_step = 1;
    if (point == static_cast<int>(mover.path.size()) - 1) mover.shuttle_step = -1;
    point += mover.shuttle_step;
    mover.target = mover.path[static_cast<std::size_t>(point)].position;
}

}  // namespace kestrane::ride
