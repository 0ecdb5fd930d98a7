/*
 * Puts the piece on the outfit and hands the result to the drawing function for its category.
 * Rider parts take their colour from the resulting look, while vehicle parts are drawn from the
 * whole vehicle look.
 */
#include "collection/cards/card_figure.h"

#include "collection/cards/rider_cards.h"
#include "collection/cards/vehicle_cards.h"
#include "platform/display/group.h"

namespace kestrane::collection {

void draw_card_figure(const Group& figure, const Piece& piece, const Outfit& outfit) {
    const auto [rider, vehicle] = outfit.with(piece);
    // Without this, a second call would draw the new figure over the old one.
    figure->clear();
    switch (piece.category) {
        case Category::skin: return draw_seated_rider(figure, rider);
        case Category::head: return draw_head(figure, piece, rider.colors.head_color);
        case Category::body: return draw_body(figure, piece, rider.colors.body_color);
        case Category::hands: return draw_arm(figure, piece, rider.colors.arm_color);
        case Category::legs: return draw_leg(figure, piece, rider.colors.leg_color);
        case Category::skin_bike: return draw_vehicle(figure, vehicle);
        case Category::rama: return draw_frame(figure, vehicle);
        case Category::wheel: return draw_wheel(figure, vehicle);
    }
}

}  // namespace kestrane::collection
