/*
 * Draws a small figure inside a stroked frame, from plain shapes in the rider's colours and the
 * pictures that the look selects. Neck, torso and head are added in that order, each shape before
 * its picture, so that later parts lie over earlier ones.
 */
#include "menus/statistics/bust.h"

#include <fmt/format.h>

#include "platform/display/group.h"
#include "ride/figure/skin_rules.h"
#include "shell/store/rider_look.h"

namespace kestrane::menus {
namespace {

constexpr Vec2 kWindowSize{35, 40};
constexpr double kWindowScale = 3;
constexpr double kPictureScale = 0.16;

// From the window's centre.
constexpr Vec2 kHead{0, 3};
constexpr double kHeadRadius = 10;
constexpr Box kNeck = Box::around({0, 17}, {5, 15});
constexpr Box kTorso = Box::around({0, 34.5}, {10, 40});

}  // namespace

void add_bust(const Group& parent, Vec2 at, const RiderLook& look) {
    const Shape frame = parent->add_rect(at, kWindowSize * kWindowScale);
    frame->set_stroke(4, kBlack);
    // Laid out in small units and enlarged three times: 34 by 39 becomes 102 by 117, which leaves
    // 1.5 free on each side within the frame of 105 by 120.
    const Group window = parent->add_container(at, kWindowSize - Vec2{1, 1});
    window->set_scale(kWindowScale);

    const RiderParts parts = look.parts_in_effect();
    const RiderColors colors = look.ride_colors();
    // A skin's picture is the whole part; any other lies over the plain shape.
    const auto dress = [&](const Shape& shape, std::string_view part, const std::string& id) {
        // The first letter of the id decides: "s1" would hide the shape, "1" would keep it.
        shape->visible = !id.starts_with('s');
        Image picture = window->add_image(fmt::format("customize/{}_{}.png", part, id), shape->position);
        picture->set_scale(kPictureScale);
        return picture;
    };
    dress(window->add_rect(kNeck.centre(), kNeck.size(), colors.body_color), "neck", parts.body);
    dress(window->add_rounded_rect(kTorso.centre(), kTorso.size(), kTorso.width() / 2, colors.body_color), "torso",
          parts.body);

    const Shape circle = window->add_circle(kHead, kHeadRadius, colors.head_color);
    const Image head = dress(circle, "head", parts.head);
    const ride::HeadFit fit = ride::head_custom_par(parts.head);
    head->anchor = fit.anchor;
    head->rotation = fit.head_rot;
    // The fit can only hide the circle; it does not bring back one that dress has hidden.
    if (fit.hides_circle) circle->visible = false;
}

}  // namespace kestrane::menus
