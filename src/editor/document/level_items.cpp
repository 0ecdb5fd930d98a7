/*
 * Translates between a level's separate blocks and the editor's single list of items. `items_of`
 * reads the blocks one after another, and `add_to` appends one item to the block of its kind. Both
 * keep the order within a block, so adding the items back in sequence preserves it.
 */
#include "editor/document/level_items.h"

namespace kestrane::editor {

std::vector<Item> items_of(const Level& level) {
    std::vector<Item> items;
    const auto add_lines = [&](ItemKind kind, const std::vector<LevelLine>& lines, Color plain) {
        for (const LevelLine& line : lines) {
            // A line without a colour takes its block's plain one. `add_to` then writes that
            // colour out, so it is explicit in the level from then on.
            const Pen pen{line.color.value_or(plain), line.thickness, line.rounded};
            items.push_back(Item::line(kind, line.start, line.end, pen));
        }
    };
    const auto add_objects = [&](ItemKind kind, const auto& places) {
        // Some blocks hold bare positions and others whole placements; building a `Placement` lets
        // one lambda take both.
        for (const auto& place : places) items.push_back(Item::object(kind, Placement{place}));
    };

    add_lines(ItemKind::track_line, level.track, kDefaultTrackColor);
    add_lines(ItemKind::scenery_line, level.scenery, kDefaultSceneryColor);
    add_objects(ItemKind::low_gravity, level.low_gravity);
    add_objects(ItemKind::normal_gravity, level.normal_gravity);
    add_objects(ItemKind::speed_boost, level.boosts);
    add_objects(ItemKind::bomb, level.bombs);
    add_objects(ItemKind::star, level.stars);
    add_objects(ItemKind::checkpoint, level.checkpoints);
    add_objects(ItemKind::gravity_changer, level.gravity_changers);
    add_objects(ItemKind::saw, level.saws);
    add_objects(ItemKind::mine, level.mines);
    for (const LevelPortal& portal : level.portals) {
        // Portals and ways carry more than a placement, so they are built field by field here.
        items.push_back({.kind = ItemKind::portal, .place = portal.entry, .exit = portal.exit, .small = portal.small});
    }
    for (const LevelWay& way : level.ways) {
        items.push_back({.kind = ItemKind::way, .place = {way.position, way.rotation}, .way_type = way.type});
    }
    return items;
}

void add_to(Level& level, const Item& item) {
    // Built for every kind but used only by the two line cases. The stretch is left out, so a
    // stretched line is written with its real ends.
    const LevelLine line{item.start, item.end, item.pen.color, item.pen.size, item.pen.rounded};
    const Vec2 position = item.place.position;
    switch (item.kind) {
        case ItemKind::track_line: return level.track.push_back(line);
        case ItemKind::scenery_line: return level.scenery.push_back(line);
        // Kinds whose block holds bare positions lose their rotation here; the others pass on the
        // whole placement.
        case ItemKind::low_gravity: return level.low_gravity.push_back(position);
        case ItemKind::normal_gravity: return level.normal_gravity.push_back(position);
        case ItemKind::speed_boost: return level.boosts.push_back(item.place);
        case ItemKind::bomb: return level.bombs.push_back(position);
        case ItemKind::star: return level.stars.push_back(position);
        case ItemKind::checkpoint: return level.checkpoints.push_back(position);
        case ItemKind::gravity_changer: return level.gravity_changers.push_back(item.place);
        case ItemKind::saw: return level.saws.push_back(item.place);
        case ItemKind::mine: return level.mines.push_back(item.place);
        case ItemKind::way: return level.ways.push_back({position, item.place.rotation, item.way_type});
        case ItemKind::portal:
            // A portal that is still waiting for its exit adds nothing to the level.
            if (item.exit) level.portals.push_back({item.place, *item.exit, item.small});
            return;
    }
}

}  // namespace kestrane::editor
