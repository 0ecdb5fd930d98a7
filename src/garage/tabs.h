// The garage's eight tabs: five for the rider and three for the vehicle.
#pragma once

#include <span>
#include <string_view>

#include "collection/catalogue/piece.h"
#include "shell/state/game_state.h"

namespace kestrane::garage {

struct Tab {
    GarageTab id;
    GarageMode mode;
    /// Its place in its mode's row, from 1. The first tab holds whole skins, the others the custom look's parts.
    int number;
    /// A text key.
    std::string_view label;
    collection::Category category;
};

std::span<const Tab> tabs_of(GarageMode mode);

/// The mode's first tab when `id` belongs to the other mode.
const Tab& tab_in(GarageMode mode, GarageTab id);

}  // namespace kestrane::garage
