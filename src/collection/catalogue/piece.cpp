/*
 * Puts pieces on an outfit and tells whether one is worn. Changes are made on a copy, so the
 * caller can try a piece without touching the outfit it has. Nothing reaches the files until save,
 * which writes the rider's look and the vehicle's separately.
 */
#include "collection/catalogue/piece.h"

namespace kestrane::collection {

Outfit Outfit::with(const Piece& piece) const {
    Outfit changed = *this;
    // The custom look is set first and the switch may then replace it. Head 12 leaves the custom
    // skin in place with "12" as its head, while skin 4 overwrites the custom value with 4 and
    // leaves the custom parts alone.
    if (dresses_rider(piece.category)) {
        changed.rider.skin = kCustomRiderSkin;
    } else {
        changed.vehicle.skin = kCustomVehicleSkin;
    }
    switch (piece.category) {
        case Category::skin: changed.rider.skin = piece.number; break;
        case Category::head: changed.rider.custom.head = piece.id(); break;
        case Category::body: changed.rider.custom.body = piece.id(); break;
        case Category::hands: changed.rider.custom.hands = piece.id(); break;
        case Category::legs: changed.rider.custom.legs = piece.id(); break;
        case Category::skin_bike: changed.vehicle.skin = piece.number; break;
        case Category::rama: changed.vehicle.frame = piece.id(); break;
        case Category::wheel: changed.vehicle.wheel = piece.id(); break;
    }
    return changed;
}

bool Outfit::has(const Piece& piece) const {
    switch (piece.category) {
        case Category::skin: return rider.skin == piece.number;
        // Asks for the parts in effect and not the custom ones, which are kept while a whole skin
        // is worn.
        case Category::head: return rider.parts_in_effect().head == piece.id();
        case Category::body: return rider.parts_in_effect().body == piece.id();
        case Category::hands: return rider.parts_in_effect().hands == piece.id();
        case Category::legs: return rider.parts_in_effect().legs == piece.id();
        case Category::skin_bike: return vehicle.skin == piece.number;
        case Category::rama: return vehicle.frame == piece.id();
        case Category::wheel: return vehicle.wheel == piece.id();
    }
    return false;
}

Outfit Outfit::load(const Folders& folders, int vehicle) {
    return {RiderLook::load(folders), VehicleLook::load(folders, vehicle)};
}

void Outfit::save(const Folders& folders, LookCopy copy) const {
    rider.save(folders, copy);
    vehicle.save(folders, copy);
    if (copy == LookCopy::in_effect) vehicle.save_as_current(folders);
}

}  // namespace kestrane::collection
