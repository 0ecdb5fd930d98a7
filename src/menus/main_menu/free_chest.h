// The chest on the main menu that is free once an hour, with its countdown.
#pragma once

#include <string>

#include "collection/rewards/chest.h"
#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane {
class Scene;
}

namespace kestrane::menus {

// `seconds_left` is minus the seconds since the chest was last opened.

/// "00:59:59"
std::string chest_countdown(double seconds_left);
bool chest_is_free(double seconds_left);

class FreeChest {
public:
    FreeChest(Scene& scene, const Group& parent, Vec2 at);

    void set_shown(bool shown);
    /// Its chest is open over the screen.
    bool is_open() const { return chest_.is_shown(); }

private:
    void tick();
    void GetMoneyF();

    Scene& scene_;
    Group chestGroupAdd_, free_label_;
    Text countdown_;
    collection::Chest chest_;
};

}  // namespace kestrane::menus
