// The small figures on the cards.
#pragma once

#include "collection/catalogue/piece.h"
#include "platform/display/handle.h"

namespace kestrane::collection {

/// Replaces what `figure` holds with the piece as it would look on `outfit`, around the group's origin.
void draw_card_figure(const Group& figure, const Piece& piece, const Outfit& outfit);

}  // namespace kestrane::collection
