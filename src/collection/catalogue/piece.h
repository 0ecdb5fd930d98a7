// What can be put on the rider or on a vehicle, and the two looks that it changes.
#pragma once

#include <string>

#include "shell/store/rider_look.h"
#include "shell/store/vehicle_look.h"

namespace kestrane::collection {

/// `skin` is the rider's, `skin_bike` a vehicle's, and `rama` a frame.
enum class Category { skin, head, body, hands, legs, skin_bike, rama, wheel };

constexpr bool is_skin(Category category) {
    return category == Category::skin || category == Category::skin_bike;
}

constexpr bool dresses_rider(Category category) {
    return category < Category::skin_bike;
}

/// The number of the head, body, hands and legs that are no catalogue items.
inline constexpr int kPlainPart = 1;

/// A whole skin or a single part.
struct Piece {
    Category category = Category::skin;
    /// As the look files and the pictures' names have it.
    int number = 0;
    /// A part that comes with the skin `number`.
    bool of_skin = false;

    /// "s4" or "12".
    std::string id() const { return of_skin ? skin_part_id(number) : std::to_string(number); }

    friend bool operator==(const Piece&, const Piece&) = default;
};

/// The rider's look together with that of one vehicle.
struct Outfit {
    RiderLook rider;
    VehicleLook vehicle;

    /// A single part also switches to the custom look; a skin leaves the custom parts for later.
    Outfit with(const Piece& piece) const;
    bool has(const Piece& piece) const;

    static Outfit load(const Folders& folders, int vehicle);
    /// The look in effect also makes its vehicle the current one.
    void save(const Folders& folders, LookCopy copy = LookCopy::in_effect) const;

    friend bool operator==(const Outfit&, const Outfit&) = default;
};

}  // namespace kestrane::collection
