/*
 * Draws the rider figures: a whole seated rider, or a single head, torso, arm or leg. Parts of a
 * skin are pictures in their own colours, while plain parts are white shapes or bars tinted with
 * the rider's colour. Nodes added later lie over earlier ones, so the order of the calls and of
 * the tables is the order of the layers. Everything is set by place() around the figure's origin.
 */
#include "collection/cards/rider_cards.h"

#include <fmt/format.h>

#include "collection/cards/placement.h"
#include "ride/figure/skin_rules.h"

namespace kestrane::collection {
namespace {

constexpr std::string_view kHeadShape = "customize/head_0.png";
/// The white shapes that stand in for the plain parts.
constexpr std::string_view kPlainShapes = "s0";

constexpr double kSeatedScale = 0.14;
constexpr Vec2 kSeatedHead{-1, -18};

// The member pointers name the fields of the look that give this part its id and its plain colour,
// so one routine can draw them all.
struct SeatedPart {
    std::string_view picture;
    std::string RiderParts::*id;
    Color RiderColors::*color;
    Vec2 at;
    double rotation;
};

// Kept out of the table below because it goes under the head, while the rest goes over it.
constexpr SeatedPart kSeatedNeck{"neck", &RiderParts::body, &RiderColors::body_color, {-4, -8}, 25};

/// What lies over the head, from the bottom up.
constexpr SeatedPart kSeatedBody[] = {
    {"torso", &RiderParts::body, &RiderColors::body_color, {-9, 8}, 16},
    {"leg_a", &RiderParts::legs, &RiderColors::leg_color, {-4, 21}, -90},
    {"leg_b", &RiderParts::legs, &RiderColors::leg_color, {15, 21}, -90},
    {"arm_a", &RiderParts::hands, &RiderColors::arm_color, {-2.5, 2}, -20},
    {"arm_b", &RiderParts::hands, &RiderColors::arm_color, {7.5, 12}, -70},
};

constexpr Placement kHead{{}, 0, 0.3};
constexpr Placement kLargeHead{{}, 0, 0.24, {0.5, 0.55}};

/// The heads that need another place on their card, or no plain head behind them.
struct HeadLayout {
    // Matched against heads that are not of a skin.
    int number;
    Placement picture;
    std::optional<Placement> shape;
};

// An empty third field means no plain head is drawn behind the picture.
constexpr HeadLayout kHeadLayouts[] = {
    {7, kLargeHead, {}},                                                 // Box
    {8, {{}, 55, 0.24}, {}},                                             // Snow Guy
    {13, {{}, 0, 0.3, {0.5, 0.6}}, Placement{{}, 0, 0.3, {0.5, 0.3}}},   // New Year
    {14, kLargeHead, {}},                                                // Fear Mask
    {15, kHead, {}},                                                     // Horse
    {30, kHead, {}},                                                     // Unicorn
    {44, kHead, {}},                                                     // Electric
    {53, kHead, {}},                                                     // Godfather
    {54, kHead, {}},                                                     // Demon
    {55, kHead, {}},                                                     // I'm a Hero
    {57, {{}, 0, 0.3, {0.5, 0.47}}, Placement{{}, 0, 0.3, {0.5, 0.4}}},  // Cook
    {59, kLargeHead, {}},                                                // Bunny
    {64, kLargeHead, {}},                                                // Warrior
};

/// One half of a limb, or the torso: a skin's picture, or else a bar.
struct Segment {
    // The two placements differ because a picture and a bar have different natural sizes: pictures
    // shrink to 0.16, while a limb's bar of 10 by 40 at 0.65 becomes 6.5 by 26.
    std::string_view picture;
    Placement of_skin, plain;
};

constexpr double kPartScale = 0.16;
constexpr Segment kTorso[] = {{"torso", {{}, 0, kPartScale}, {{}, 0, 0.85}}};
constexpr Segment kArm[] = {{"arm_a", {{}, -48, kPartScale}, {{}, -48, 0.65}},
                            {"arm_b", {{18, 6.5}, -90, kPartScale}, {{19, 8}, -90, 0.65}}};
constexpr Segment kLeg[] = {{"leg_a", {{}, -48, kPartScale}, {{}, -68, 0.65}},
                            {"leg_b", {{1, 16}, 40, kPartScale}, {{3, 13}, 40, 0.65}}};
constexpr Vec2 kBarSize{10, 40};

Image add_part(const Group& figure, std::string_view picture, std::string_view id) {
    return figure->add_image(fmt::format("customize/{}_{}.png", picture, id));
}

// Tells by the first letter alone; an empty id counts as plain.
bool is_of_skin(std::string_view id) {
    return id.starts_with('s');
}

HeadLayout layout_of(const Piece& head) {
    // Must come before the table, or a skin's head numbered 7 would get the layout meant for the
    // separate head 7.
    if (head.of_skin) return {head.number, kHead, {}};
    for (const HeadLayout& layout : kHeadLayouts) {
        if (layout.number == head.number) return layout;
    }
    // A head the table does not list has the plain head behind it, at the same place and scale.
    return {head.number, kHead, kHead};
}

void draw_segments(const Group& figure, std::span<const Segment> segments, const Piece& piece, Color color) {
    for (const Segment& segment : segments) {
        if (piece.of_skin) {
            place(add_part(figure, segment.picture, piece.id()), segment.of_skin);
        } else {
            // The corner radius is half the width, which rounds the ends fully.
            place(figure->add_rounded_rect({}, kBarSize, kBarSize.x / 2), segment.plain, color);
        }
    }
}

}  // namespace

void draw_seated_rider(const Group& figure, const RiderLook& look) {
    const RiderParts parts = look.parts_in_effect();
    const RiderColors colors = look.preview_colors();
    const auto add_seated = [&](const SeatedPart& part) {
        const std::string_view id = parts.*part.id;
        const bool plain = !is_of_skin(id);
        // A plain torso becomes "customize/torso_s0.png" in the body colour; a skin's torso uses
        // its own id and is tinted white, which changes nothing.
        place(add_part(figure, part.picture, plain ? kPlainShapes : id), {part.at, part.rotation, kSeatedScale},
              plain ? colors.*part.color : kWhite);
    };

    const ride::HeadFit fit = ride::head_custom_par(parts.head);
    // The shape goes in before the neck and the head, so that it stays behind both. A skin's head
    // brings its own, and some other heads must not show it.
    if (!is_of_skin(parts.head) && !fit.hides_circle) {
        place(figure->add_image(kHeadShape), {kSeatedHead, 0, kSeatedScale}, colors.head_color);
    }
    add_seated(kSeatedNeck);
    place(add_part(figure, "head", parts.head), {kSeatedHead, fit.head_rot, kSeatedScale, fit.anchor});
    for (const SeatedPart& part : kSeatedBody) add_seated(part);
}

void draw_head(const Group& figure, const Piece& head, Color color) {
    const HeadLayout layout = layout_of(head);
    // Only the plain part takes the rider's colour; behind any other head the shape is black. The
    // head's picture then covers it.
    if (layout.shape) place(figure->add_image(kHeadShape), *layout.shape, head.number == kPlainPart ? color : kBlack);
    place(add_part(figure, "head", head.id()), layout.picture);
}

void draw_body(const Group& figure, const Piece& body, Color color) {
    draw_segments(figure, kTorso, body, color);
}

void draw_arm(const Group& figure, const Piece& hands, Color color) {
    draw_segments(figure, kArm, hands, color);
}

void draw_leg(const Group& figure, const Piece& legs, Color color) {
    draw_segments(figure, kLeg, legs, color);
}

}  // namespace kestrane::collection
