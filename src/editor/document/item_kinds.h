// The kinds of things that a drawing holds, and what each looks like and allows.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/core/color.h"

namespace kestrane::editor {

/// In the order of the level file.
enum class ItemKind {
    track_line,
    scenery_line,
    low_gravity,
    normal_gravity,
    speed_boost,
    bomb,
    star,
    checkpoint,
    gravity_changer,
    saw,
    mine,
    portal,
    way,
};

enum class ItemShape { line, disc, picture };

/// What the finger does to an item while it is being placed.
enum class PlacingDrag { draws, carries, aims };

struct ItemTraits {
    ItemKind kind;
    ItemShape shape;
    PlacingDrag drag;
    bool turnable;             ///< By the rotate tool.
    double size;               ///< Width and height in world units.
    std::string_view picture;  ///< Portals and ways change theirs: see `picture_of`.
    Color fill;                ///< Of a disc.
};

inline constexpr std::array<ItemTraits, 13> kItemTraits{{
    {ItemKind::track_line, ItemShape::line, PlacingDrag::draws, true, 0, "", {}},
    {ItemKind::scenery_line, ItemShape::line, PlacingDrag::draws, true, 0, "", {}},
    {ItemKind::low_gravity, ItemShape::disc, PlacingDrag::carries, false, 30, "", {1, 1, 0}},
    {ItemKind::normal_gravity, ItemShape::disc, PlacingDrag::carries, false, 30, "", {0, 0, 1}},
    {ItemKind::speed_boost, ItemShape::picture, PlacingDrag::aims, true, 50, "turbo.png", {}},
    {ItemKind::bomb, ItemShape::picture, PlacingDrag::carries, false, 35, "bomb.png", {}},
    {ItemKind::star, ItemShape::picture, PlacingDrag::carries, false, 50, "star.png", {}},
    {ItemKind::checkpoint, ItemShape::picture, PlacingDrag::carries, false, 30, "checkpoint.png", {}},
    {ItemKind::gravity_changer, ItemShape::picture, PlacingDrag::aims, true, 50, "grav.png", {}},
    {ItemKind::saw, ItemShape::picture, PlacingDrag::carries, false, 50, "saw.png", {}},
    {ItemKind::mine, ItemShape::picture, PlacingDrag::carries, true, 20, "min.png", {}},
    {ItemKind::portal, ItemShape::picture, PlacingDrag::carries, true, 70, "portal.png", {}},
    {ItemKind::way, ItemShape::picture, PlacingDrag::aims, true, 50, "way_0.png", {}},
}};

constexpr std::size_t index_of(ItemKind kind) {
    return static_cast<std::size_t>(kind);
}

constexpr const ItemTraits& traits_of(ItemKind kind) {
    return kItemTraits[index_of(kind)];
}

}  // namespace kestrane::editor
