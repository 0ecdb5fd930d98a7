// Following the author of another player's level: the heart beside the like, red while the author is followed.
#pragma once

#include "platform/display/handle.h"
#include "ride/ride.h"
#include "shell/store/subscriptions.h"

namespace kestrane::race {

class EndMenus;

class SubscribeButton {
public:
    /// Reads whom the player follows.
    SubscribeButton(ride::Ride& ride, const EndMenus& menus);

    void add_favorites_bF();

private:
    void say(std::string_view key);

    ride::Ride& ride_;
    const EndMenus& menus_;
    Image icon_;
    Subscriptions favorites_data_;
    bool subscribed_ = false;
    Group message_;
};

}  // namespace kestrane::race
