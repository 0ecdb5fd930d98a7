/*
 * Turns the lists of a level into one row of objects, each with its own body in the physics world.
 * The constructor fixes the order, and an item must pass `has_room_at`, which refuses unusable or
 * crowded places, before `add` makes its body. The tag on a body leads from a physics contact back
 * to the object's index.
 */
#include "ride/simulation/track.h"

#include <algorithm>

#include "ride/simulation/object_shapes.h"

namespace kestrane::ride {
namespace {

// The engine's work grows with the square of the objects in one place, which a hostile file could use to stall it.
constexpr double kCrowdCell = 100;
constexpr int kMostInACell = 150;

TrackObject object_from(Vec2 position) {
    return {.placement = {position}};
}

TrackObject object_from(const Placement& placement) {
    return {.placement = placement};
}

TrackObject object_from(const LevelWay& way) {
    return {.placement = {way.position, way.rotation}, .way_type = way.type};
}

}  // namespace

Track::Track(physics::World& world, const Level& level) : world_(world) {
    add_all(Mark::gr_on, level.low_gravity);
    add_all(Mark::gr_off, level.normal_gravity);
    add_all(Mark::turbo, level.boosts);
    add_all(Mark::bomb, level.bombs);
    add_all(Mark::zvezd, level.stars);
    add_all(Mark::checkpoint, level.checkpoints);
    add_all(Mark::grav, level.gravity_changers);
    add_all(Mark::saw, level.saws);
    add_all(Mark::min, level.mines);
    add_portals(level.portals);
    add_all(Mark::way, level.ways);
    // Comes after the stars because it asks how many were really added: a level whose stars were
    // all refused still gets its finish.
    if (star_count_ == 0 && level.finish) add_all(Mark::finish, std::vector{*level.finish});
}

template <class Item>
void Track::add_all(Mark mark, const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        TrackObject object = object_from(items[i]);
        object.mark = mark;
        // Refused items are counted too, so this stays the place in the level's list, while the
        // indices of the track have no gaps.
        object.number = static_cast<int>(i);
        if (has_room_at(object.placement.position)) add(std::move(object));
    }
}

void Track::add_portals(const std::vector<LevelPortal>& portals) {
    for (const LevelPortal& portal : portals) {
        // Both ends are tested before either is added, so an entry never stands without the exit
        // that must follow it.
        if (!has_room_at(portal.entry.position) || !has_room_at(portal.exit.position)) continue;
        add({.mark = Mark::portal, .placement = portal.entry, .small = portal.small});
        add({.mark = Mark::portal_exit, .placement = portal.exit, .small = portal.small});
    }
}

bool Track::has_room_at(Vec2 position) {
    if (!is_usable_place(position)) return false;
    return ++crowd_[{static_cast<int>(position.x / kCrowdCell), static_cast<int>(position.y / kCrowdCell)}] <=
           kMostInACell;
}

void Track::add(TrackObject object) {
    const bool spins = object.mark == Mark::saw;
    // The remainder keeps its sign: 725 becomes 5, and -725 becomes -5.
    object.placement.rotation = spins ? 0 : std::fmod(object.placement.rotation, 360);
    // `size()` is read before the push below, so the tag holds the index that this object is about
    // to get.
    object.body = world_.add_body({.type = spins ? physics::BodyType::kinematic : physics::BodyType::fixed,
                                   .position = object.placement.position,
                                   .rotation = object.placement.rotation,
                                   .tag = tag_for(object.mark, size())},
                                  object_fixture(object.mark));
    if (spins) object.body.set_angular_velocity(kSawSpin);
    if (object.mark == Mark::zvezd) ++star_count_;
    objects_.push_back(std::move(object));
}

}  // namespace kestrane::ride
