// The shop's green plates, and the panel that its dialogs stand on.
#pragma once

#include <string_view>

#include "platform/core/geometry.h"
#include "platform/time/scope.h"

namespace kestrane::collection {

struct GreenButton {
    Group group;
    Shape plate;
};

/// The sizes of a price tag, in points.
struct TagStyle {
    double height, text_size;
    Vec2 coin;
    /// How much wider the plate is than the price.
    double margin;
};

inline constexpr TagStyle kTileTag{32, 20, {13, 15}, 38};
inline constexpr TagStyle kDialogTag{56.16, 38, {26, 30}, 80};

GreenButton add_green_button(const Group& parent, Vec2 at, std::string_view label);
GreenButton add_price_tag(const Group& parent, Vec2 at, int price, const TagStyle& style);

/// Makes the button flash and swell every two seconds, for as long as the scope lasts.
void pulse(Scope& scope, const GreenButton& button);

/// Dims the screen, takes every touch, and adds a white panel.
void add_modal_panel(const Group& parent, Vec2 centre, Vec2 size);

}  // namespace kestrane::collection
