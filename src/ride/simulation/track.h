// The objects of a level in the physics world.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "level_file/level.h"
#include "platform/physics/world.h"
#include "ride/simulation/marks.h"

namespace kestrane::ride {

/// Degrees per second.
inline constexpr double kSawSpin = 500;

/// Whether a start or an object may lie there: a whole vehicle, or a long way, must still fit into the world.
inline bool is_usable_place(Vec2 point) {
    return physics::within_world(point * 2);
}

struct TrackObject {
    Mark mark = Mark::none;
    /// Its place in the level's list of that kind, from 0.
    int number = 0;
    Placement placement;
    /// Gone once the object is taken, lit or blown up.
    physics::Body body;

    bool small = false;  ///< a portal pair that turns what passes through it
    WayType way_type = WayType::go;
    bool armed = false;     ///< a mine whose fuse burns
    bool exploded = false;  ///< a bomb or a mine
};

class Track {
public:
    Track(physics::World& world, const Level& level);

    /// In drawing order. A portal's exit follows its entry.
    const std::vector<TrackObject>& objects() const { return objects_; }
    TrackObject& operator[](int index) { return objects_[static_cast<std::size_t>(index)]; }
    const TrackObject& operator[](int index) const { return objects_[static_cast<std::size_t>(index)]; }
    int size() const { return static_cast<int>(objects_.size()); }

    /// A level with stars has no finish flag.
    int star_count() const { return star_count_; }

private:
    template <class Item>
    void add_all(Mark mark, const std::vector<Item>& items);
    void add_portals(const std::vector<LevelPortal>& portals);
    bool has_room_at(Vec2 position);
    void add(TrackObject object);

    physics::World& world_;
    std::vector<TrackObject> objects_;
    std::map<std::pair<int, int>, int> crowd_;
    int star_count_ = 0;
};

}  // namespace kestrane::ride
