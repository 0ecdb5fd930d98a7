// Which of the custom look's six colours each of the rider's tabs shows and changes.
#pragma once

#include "collection/catalogue/piece.h"

namespace kestrane::garage {

/// The colour that the swatch starts from.
Color color_of(const RiderColors& colors, collection::Category tab);

/// The skin tab paints the whole rider. Limbs on the far side get a paler shade.
RiderColors painted(RiderColors colors, collection::Category tab, Color color);

}  // namespace kestrane::garage
