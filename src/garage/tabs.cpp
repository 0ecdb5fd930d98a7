/*
 * Keeps a fixed table of tabs for each mode and searches it by id. The spans and references handed
 * out point into these constant tables, so they stay valid for the whole run.
 */
#include "garage/tabs.h"

namespace kestrane::garage {
namespace {

using collection::Category;

constexpr Tab kRiderTabs[] = {
    {GarageTab::skin, GarageMode::rider, 1, "skin", Category::skin},
    {GarageTab::head, GarageMode::rider, 2, "head", Category::head},
    {GarageTab::body, GarageMode::rider, 3, "body", Category::body},
    {GarageTab::hands, GarageMode::rider, 4, "hands", Category::hands},
    {GarageTab::legs, GarageMode::rider, 5, "legs", Category::legs},
};

constexpr Tab kVehicleTabs[] = {
    {GarageTab::skin_bike, GarageMode::vehicle, 1, "skin", Category::skin_bike},
    {GarageTab::frame, GarageMode::vehicle, 2, "body v", Category::rama},
    {GarageTab::wheel, GarageMode::vehicle, 3, "wheel", Category::wheel},
};

}  // namespace

std::span<const Tab> tabs_of(GarageMode mode) {
    // Any mode but rider gets the vehicle's tabs.
    if (mode == GarageMode::rider) return kRiderTabs;
    return kVehicleTabs;
}

const Tab& tab_in(GarageMode mode, GarageTab id) {
    for (const Tab& tab : tabs_of(mode)) {
        if (tab.id == id) return tab;
    }
    // For example, vehicle with head gives skin_bike. Calling front() needs tables that are not
    // empty.
    return tabs_of(mode).front();
}

}  // namespace kestrane::garage
