/*
 * Turns a parsed level into pictures and fixed bodies. Track lines become edges on a single body,
 * while scenery is only drawn. The finish, zones, boosts and bombs are sensors: they report
 * contact without stopping anything, and their tags tell which is which.
 */
#include "variants/early_game/track.h"

#include "platform/display/group.h"

namespace kestrane::variants::early {
namespace {

using namespace physics;

constexpr double kLineWidth = 5;
constexpr Color kSceneryGrey = Color::grey(0.667);
constexpr Material kGround{.density = 0.1, .friction = 0.8};
constexpr Vec2 kFinishSize{64, 64};
// A boost reaches well beyond its picture: 75 from the centre, where the 50 point picture ends at
// 25 to each side.
constexpr double kZoneRadius = 15, kBombRadius = 15, kBoostRadius = 75;

void draw_lines(const Group& parent, const std::vector<PlainLine>& lines, Color color) {
    const Segments drawn = parent->add_segments();
    for (const PlainLine& line : lines) drawn->segments.push_back({line.from, line.to, kLineWidth, color});
}

// Place and rotation are read from the node, so both must be set on it before this call.
void add_sensor(World& world, const Node& node, Geometry geometry, Tag tag) {
    const BodyOptions options{
        .type = BodyType::fixed, .position = node->position, .rotation = node->rotation, .tag = tag};
    world.add_body(options, {.geometry = std::move(geometry), .material = kGround, .sensor = true}).tie(node);
}

void add_zones(World& world, const Group& parent, const std::vector<Vec2>& places, Color color, Mark mark) {
    for (const Vec2 at : places) {
        const Shape zone = parent->add_circle(at, kZoneRadius, color);
        zone->set_stroke(4, kSceneryGrey);
        add_sensor(world, zone, Circle{kZoneRadius}, {mark});
    }
}

}  // namespace

// Each edge carries the index of its line as `piece`, which tells the lines apart although they
// share a body and a tag. The edge runs along the middle of the drawn line, which shows 2.5 points
// to either side of it.
void add_solid_lines(World& world, const Group& parent, const std::vector<PlainLine>& lines, Color color,
                     Material material) {
    draw_lines(parent, lines, color);
    const Body body = world.add_body({.type = BodyType::fixed, .tag = {kTrackLine}});
    for (int piece = 0; const PlainLine& line : lines) {
        body.add({.geometry = Edge{line.from, line.to}, .material = material, .piece = piece++});
    }
}

std::vector<Image> build_track(World& world, const Setup& setup, const Group& scenery, const Group& ground) {
    const OlderLevel& level = setup.level;
    add_solid_lines(world, ground, level.track, setup.LineColor(), kGround);
    draw_lines(scenery, level.scenery, kSceneryGrey);
    // A level without a finish gets neither picture nor sensor.
    if (level.finish)
        add_sensor(world, scenery->add_image("fin.png", *level.finish, kFinishSize), box(kFinishSize), {kFinish});
    add_zones(world, scenery, level.low_gravity, {1, 1, 0}, kLowGravity);
    add_zones(world, scenery, level.normal_gravity, {0, 0, 1}, kNormalGravity);
    for (const auto& [at, rotation] : level.boosts) {
        const Image boost = scenery->add_image("turbo.png", at, Vec2{50, 50});
        boost->rotation = rotation;
        add_sensor(world, boost, Circle{kBoostRadius}, {kBoost});
    }

    std::vector<Image> bombs;
    for (const Vec2 at : level.bombs) {
        // The index is taken before the picture is appended, so the first bomb gets 0 and each tag
        // matches its place in the returned vector.
        const Tag tag{kBomb, static_cast<int>(bombs.size())};
        add_sensor(world, bombs.emplace_back(scenery->add_image("bomb.png", at, Vec2{35, 35})), Circle{kBombRadius},
                   tag);
    }
    return bombs;
}

}  // namespace kestrane::variants::early
