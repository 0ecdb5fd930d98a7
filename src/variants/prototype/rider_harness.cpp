/*
 * Does its work once, in the constructor: the white cover first, then the figure over it.
 */
#include "variants/prototype/rider_harness.h"

#include "ride/figure/load_hel.h"
#include "shell/ui/look.h"

namespace kestrane::variants {

RiderHarness::RiderHarness(Game& game) : Scene(game) {
    add_cover(view(), kWhite);
    load_hel::show(game.folders, view(), {100, 100}, ride::number_of(ride::Vehicle::bicycle));
}

}  // namespace kestrane::variants
