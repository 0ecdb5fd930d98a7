// The figures of the rider's cards. A colour is that of the plain part; a skin's parts keep their own.
#pragma once

#include "collection/catalogue/piece.h"
#include "platform/display/handle.h"

namespace kestrane::collection {

void draw_seated_rider(const Group& figure, const RiderLook& look);
void draw_head(const Group& figure, const Piece& head, Color color);
void draw_body(const Group& figure, const Piece& body, Color color);
void draw_arm(const Group& figure, const Piece& hands, Color color);
void draw_leg(const Group& figure, const Piece& legs, Color color);

}  // namespace kestrane::collection
