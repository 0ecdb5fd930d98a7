// The like of another player's level: once per level, shown at once, taken back when the request cannot be sent.
#pragma once

#include "platform/display/handle.h"
#include "ride/ride.h"

namespace kestrane::race {

class EndMenus;

class LikeButton {
public:
    LikeButton(ride::Ride& ride, const EndMenus& menus);

    void likebF();

private:
    void paint() const;
    void show_author_reward() const;
    void take_back();

    ride::Ride& ride_;
    const EndMenus& menus_;
    Image icon_;
    Text btuL_;
    bool PostLike_ = false;
};

}  // namespace kestrane::race
