/*
 * Works out where an item lies in the world: centre, rotation, size, bounds and which end a point
 * hits. Bounds and hit tests rest on `placement` and `extent`, which hide the difference between
 * lines and objects. A line stores only its two points and derives its placement from them, so
 * moving or turning it rewrites those points, while an object changes its stored placement or
 * exit.
 */
#include "editor/document/item.h"

namespace kestrane::editor {
namespace {

Transform frame_of(const Placement& placement) {
    return Transform::placing(placement.position, placement.rotation);
}

/// Whether the item's outline holds a point given in the outline's own coordinates.
bool outline_holds(const Item& item, Vec2 point) {
    const Vec2 size = item.extent();
    if (traits_of(item.kind).shape == ItemShape::disc) return point.length() <= size.x / 2;
    if (item.is_line() && item.pen.rounded) {
        const double reach = std::max(0.0, (size.x - size.y) / 2);
        return distance_to_segment(point, {-reach, 0}, {reach, 0}) <= size.y / 2;
    }
    return Box::around({}, size).contains(point);
}

}  // namespace

Item Item::line(ItemKind kind, Vec2 start, Vec2 end, const Pen& pen) {
    return {.kind = kind, .start = start, .end = end, .pen = pen};
}

Item Item::object(ItemKind kind, Placement place) {
    return {.kind = kind, .place = place};
}

Placement Item::placement(End which) const {
    if (is_line()) return {lerp(start, end, 0.5), (end - start).angle()};
    // Asking for an exit that is not placed yet gives the entry.
    return which == End::exit && exit ? *exit : place;
}

Vec2 Item::extent() const {
    if (!is_line()) return {traits_of(kind).size, traits_of(kind).size};
    const double length = distance(start, end) + (pen.rounded ? pen.size : 0) + stretch;
    // A negative stretch may outweigh the length, and the size must not go below zero.
    return {std::max(length, 0.0), std::abs(pen.size)};
}

Box Item::bounds(End which) const {
    return frame_of(placement(which))(Box::around({}, extent()));
}

Box Item::bounds() const {
    return exit ? bounds(End::entry).joined(bounds(End::exit)) : bounds(End::entry);
}

std::optional<End> Item::end_at(Vec2 point) const {
    // Brings the point into the end's own unrotated coordinates, where the outline is centred on
    // the origin.
    const auto holds = [&](End which) { return outline_holds(*this, frame_of(placement(which)).inverse()(point)); };
    if (exit && holds(End::exit)) return End::exit;
    if (holds(End::entry)) return End::entry;
    return std::nullopt;
}

void Item::move_to(End which, Vec2 centre) {
    if (is_line()) {
        *this = shifted(centre - placement().position);
    } else {
        (which == End::exit && exit ? *exit : place).position = centre;
    }
}

void Item::turn_to(End which, double rotation) {
    if (is_line()) {
        // Taken before the points change, because the centre is derived from them.
        const Vec2 centre = placement().position;
        const Vec2 half = Vec2{distance(start, end) / 2, 0}.rotated(rotation);
        start = centre - half;
        end = centre + half;
    } else {
        (which == End::exit && exit ? *exit : place).rotation = rotation;
    }
}

Item Item::shifted(Vec2 offset) const {
    Item item = *this;
    if (is_line()) {
        item.start += offset;
        item.end += offset;
    } else {
        item.place.position += offset;
        if (item.exit) item.exit->position += offset;
    }
    return item;
}

std::string_view picture_of(const Item& item, End which) {
    if (item.kind == ItemKind::way) {
        constexpr std::array<std::string_view, 3> kWays{"way_0.png", "way_1.png", "way_2.png"};
        return kWays.at(static_cast<std::size_t>(item.way_type));
    }
    // The exit must be tested first, as the next line would give a small exit the entry's picture.
    if (item.kind == ItemKind::portal && which == End::exit) return item.small ? "portal_e_editor.png" : "portal_e.png";
    if (item.kind == ItemKind::portal && item.small) return "portal_editor.png";
    return traits_of(item.kind).picture;
}

double aim(Vec2 from, Vec2 towards) {
    // A target straight towards smaller y gives 0, towards larger x 90 and towards larger y 180.
    return 180 - degrees(std::atan2(towards.x - from.x, towards.y - from.y));
}

}  // namespace kestrane::editor
