/*
 * Counts a waiting request in the room's total and in its address's share for as long as its Place
 * lives, both under the room's mutex. The address is held by reference, so the string must outlive
 * the Place.
 */
#include "server/api/waiting_room.h"

namespace kestrane::backend {

WaitingRoom::Place::Place(WaitingRoom& room, const std::string& address) : room_(room), address_(address) {
    const std::lock_guard lock(room_.mutex_);
    if (room_.waiting_ >= room_.most_) return;
    int& own = room_.by_address_[address_];
    taken_ = own < room_.most_for_address_;
    if (!taken_) return;
    ++own;
    ++room_.waiting_;
}

WaitingRoom::Place::~Place() {
    if (!taken_) return;
    const std::lock_guard lock(room_.mutex_);
    --room_.waiting_;
    const auto own = room_.by_address_.find(address_);
    if (--own->second == 0) room_.by_address_.erase(own);
}

}  // namespace kestrane::backend
