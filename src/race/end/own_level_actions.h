// The third button of the menus, by where the level came from: Edit for an own level, the author's levels for
// another player's, Delete for the player's own published one; and the download of that one into the own levels.
#pragma once

#include <functional>

#include "platform/display/handle.h"
#include "race/end/rules.h"
#include "ride/ride.h"

namespace kestrane::race {

class OwnLevelActions {
public:
    explicit OwnLevelActions(ride::Ride& ride);

    /// Empty for a ride that has no third button.
    std::function<void()> third();
    /// Empty unless the level is the player's own published one.
    std::function<void()> download();

    void mEditLevbF();
    void author_levels();
    void delete_level();
    void downloadf();

private:
    bool acts_in_menu() const;
    void fetch_level_and_picture();

    ride::Ride& ride_;
    RideKind kind_;
};

}  // namespace kestrane::race
