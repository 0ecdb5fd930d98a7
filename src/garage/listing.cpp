/*
 * Builds a tab's list of cards from the catalogue, the cards owned and the player's standing.
 * Fixed cards come first, then parts that skins bring, then the tab's own items. Nothing is saved
 * here: entries are only flagged as collected, and the caller records their names. The same test
 * of what a skin brings serves the list and the mending of stored looks, so both know the same
 * parts.
 */
#include "garage/listing.h"

#include <algorithm>

#include "ride/vehicles/vehicle.h"

namespace kestrane::garage {
namespace {

using collection::Category;
using collection::Item;
using collection::items_of;
using ride::Vehicle;

using VehicleSkin = std::pair<Vehicle, int>;

/// Skins that are all of a piece.
constexpr VehicleSkin kWithoutFrame[] = {{Vehicle::bicycle, 19}, {Vehicle::bicycle, 23}, {Vehicle::atv, 5},
                                         {Vehicle::atv, 6},      {Vehicle::segway, 7},   {Vehicle::mini_bike, 4}};
constexpr VehicleSkin kWithoutWheels[] = {{Vehicle::segway, 7}, {Vehicle::mini_bike, 4}};

struct Lister {
    Category category;
    int vehicle;
    const collection::OwnedCards& owned;
    const collection::Standing& standing;
    const ListingRules& rules;
    std::vector<Entry> entries;

    // Ownership outweighs the lock: an owned item is listed as open even if its lock is not met. A
    // met but unowned item is either collected at once or, with collects_what_is_met off, listed
    // with its price; at price 0 it can be worn without buying. Of the unmet ones, those locked by
    // medals are left out while hides_medal_locks is on, and the rest carry their lock.
    void add_items(std::span<const Item> items) {
        for (const Item& item : items) {
            const bool owned_already = owned.contains(item.name);
            if (!rules.collects_what_is_met && !owned_already && standing.meets(item.unlock)) {
                entries.push_back({item.name, item.piece, std::nullopt, false, item.price});
            } else if (owned_already || standing.meets(item.unlock)) {
                entries.push_back({item.name, item.piece, std::nullopt, true});
            } else if (!item.unlock.by_medals() || !rules.hides_medal_locks) {
                entries.push_back({item.name, item.piece, item.unlock});
            }
        }
    }

    void add_rider_skins() {
        const std::span<const Item> skins = items_of(Category::skin);
        // The order matters to others: the garage's lesson points at the second card as the first
        // skin.
        entries.push_back({kCustomName, {category, kCustomRiderSkin}});
        entries.push_back({skins.front().name, skins.front().piece});
        add_items(skins.subspan(1));
    }

    void add_rider_parts() {
        const std::span<const Item> skins = items_of(Category::skin);
        const bool heads = category == Category::head;
        entries.push_back({skins.front().name, {category, collection::kPlainPart}, std::nullopt, !heads});
        for (const Item& skin : skins.subspan(1)) {
            // Reached medals open a skin's head only. A medal skin that is reached but not yet
            // owned shows up under heads, while its body, arms and legs wait until the card is
            // owned.
            const bool reached = skin.unlock.by_medals() && standing.meets(skin.unlock);
            if (owned.contains(skin.name) || (heads && reached)) {
                // Not flagged as collected, so seeing the head here does not hand over the skin's
                // card.
                entries.push_back({skin.name, {category, skin.piece.number, true}});
            }
        }
        add_items(items_of(category));
    }

    void add_vehicle_skins() {
        entries.push_back({kCustomName, {category, kCustomVehicleSkin}});
        add_items(items_of(category, vehicle));
    }

    void add_vehicle_parts() {
        for (const Item& skin : items_of(Category::skin_bike, vehicle)) {
            // The default skin's parts need no card. Other skins have to be owned, and a skin
            // drawn in one piece adds nothing.
            if ((skin.is_default() || owned.contains(skin.name)) && skin_brings(category, vehicle, skin.piece.number)) {
                entries.push_back({skin.name, {category, skin.piece.number, true}, std::nullopt, true});
            }
        }
        add_items(items_of(category, vehicle));
    }
};

}  // namespace

std::vector<Entry> list_entries(Category category, int vehicle, const collection::OwnedCards& owned,
                                const collection::Standing& standing, const ListingRules& rules) {
    Lister lister{category, vehicle, owned, standing, rules, {}};
    switch (category) {
        case Category::skin: lister.add_rider_skins(); break;
        case Category::head:
        case Category::body:
        case Category::hands:
        case Category::legs: lister.add_rider_parts(); break;
        case Category::skin_bike: lister.add_vehicle_skins(); break;
        case Category::rama:
        case Category::wheel: lister.add_vehicle_parts(); break;
    }
    return lister.entries;
}

std::vector<std::string_view> collected_names(const std::vector<Entry>& entries) {
    std::vector<std::string_view> names;
    for (const Entry& entry : entries) {
        if (entry.collected) names.push_back(entry.name);
    }
    return names;
}

namespace {

/// The frames or wheels that the vehicle's cards offer, in their order.
std::vector<std::string> part_ids(Category part, int vehicle) {
    // Ownership is not asked here, so a stored look keeps a part whose skin the player does not
    // own. Skins come before items, as in add_vehicle_parts(), which makes the first id the first
    // skin that brings such a part.
    std::vector<std::string> ids;
    for (const Item& skin : items_of(Category::skin_bike, vehicle)) {
        if (skin_brings(part, vehicle, skin.piece.number)) ids.push_back(skin_part_id(skin.piece.number));
    }
    for (const Item& item : items_of(part, vehicle)) ids.push_back(item.piece.id());
    return ids;
}

// Changes the id in place, and only if it is on no card: an unknown "99" becomes the first id of
// the list, a known one stays.
void keep_known(std::string& id, Category part, int vehicle) {
    const std::vector<std::string> ids = part_ids(part, vehicle);
    // A vehicle without wheels of its own, such as the sled, draws none, whatever the file says.
    if (!ids.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) id = ids.front();
}

}  // namespace

VehicleLook with_known_parts(VehicleLook look) {
    keep_known(look.frame, Category::rama, look.vehicle);
    keep_known(look.wheel, Category::wheel, look.vehicle);
    return look;
}

// Tells by exception: a skin number that is in neither table counts as bringing the part, even if
// the catalogue has no such skin. Atv skin 5 brings wheels but no frame, segway skin 7 brings
// neither, and a sled skin brings a frame but never wheels. Any part other than the frame is
// treated as wheels.
bool skin_brings(Category part, int vehicle, int skin) {
    const VehicleSkin wanted{ride::vehicle_numbered(vehicle), skin};
    const auto is_among = [&](std::span<const VehicleSkin> skins) {
        return std::find(skins.begin(), skins.end(), wanted) != skins.end();
    };
    if (part == Category::rama) return !is_among(kWithoutFrame);
    return wanted.first != Vehicle::sled && wanted.first != Vehicle::hoverboard && !is_among(kWithoutWheels);
}

}  // namespace kestrane::garage
