// What each body of a ride is, and what may touch what.
#pragma once

#include "platform/physics/body.h"

namespace kestrane::ride {

enum class Mark {
    none,
    line,
    finish,
    gr_on,   ///< switches gravity off
    gr_off,  ///< switches it back on
    turbo,   ///< a boost
    bomb,
    zvezd,  ///< a star
    checkpoint,
    grav,  ///< a gravity changer
    saw,
    min,  ///< a mine
    portal,
    portal_exit,
    way,
    blast,
};

/// `object` is the index of a track object.
constexpr physics::Tag tag_for(Mark mark, int object = 0) {
    return {static_cast<int>(mark), object};
}

inline Mark mark_of(const physics::Body& body) {
    return static_cast<Mark>(body.tag().kind);
}

/// What a wheel rolls on and a rider can be hurt by.
constexpr bool is_solid_ground(Mark mark) {
    return mark == Mark::line || mark == Mark::bomb || mark == Mark::saw || mark == Mark::blast;
}

/// What a hoverboard can hover over.
constexpr bool is_ground(Mark mark) {
    return is_solid_ground(mark) || mark == Mark::min || mark == Mark::portal || mark == Mark::portal_exit;
}

// The track, its objects and blasts have the default filter.
/// Head, legs, wheels and runners.
inline constexpr physics::Filter kLightFilter{.category = 2, .mask = 1};
/// Torso and arms.
inline constexpr physics::Filter kUpperBodyFilter{.category = 8, .mask = 5};
/// The category of what a moving object reacts to.
inline constexpr std::uint16_t kMeetsMovers = 16;

/// Metres per second squared.
inline constexpr double kGravity = 14.9;
inline constexpr Vec2 kNormalGravity{0, kGravity};

/// Where an arrow of this rotation points: up at 0, right at 90.
inline Vec2 pointing(double rotation) {
    return Vec2{0, -1}.rotated(rotation);
}

}  // namespace kestrane::ride
