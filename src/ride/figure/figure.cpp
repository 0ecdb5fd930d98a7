/*
 * Draws a rider on a vehicle as rounded rectangles, images and lines inside one group.
 * Construction adds the nodes and then sorts them from back to front; after that `show` only moves
 * them to fit a pose. A node that the style or the vehicle has no use for is never made and its
 * handle stays empty. Hidden parts are faded to alpha 0 and not removed, so their handles still
 * work.
 */
#include "ride/figure/figure.h"

#include <fmt/format.h>

#include "platform/display/group.h"
#include "ride/figure/skin_rules.h"

namespace kestrane::ride {
namespace {

constexpr double kBarThickness = 4.5;
constexpr double kPedalBarCorner = 2;

constexpr Color kGhostGrey = Color::grey(0.5);
constexpr RiderColors kGhostColors = RiderColors::two_tone(kGhostGrey, Color::grey(0.8));

// Legs leave the switch and get the last line, so every path returns a reference into `parts`. The
// reference lives no longer than `parts` does.
const std::string& id_of(const RiderParts& parts, Garment garment) {
    switch (garment) {
        case Garment::head: return parts.head;
        case Garment::body: return parts.body;
        case Garment::hands: return parts.hands;
        case Garment::legs: break;
    }
    return parts.legs;
}

// Arms and legs have a second colour for the side turned away; head and body have one colour each.
Color color_of(const RiderColors& colors, const PartShape& shape) {
    switch (shape.garment) {
        case Garment::head: return colors.head_color;
        case Garment::body: return colors.body_color;
        case Garment::hands: return shape.far_side ? colors.arm_color_b : colors.arm_color;
        case Garment::legs: break;
    }
    return shape.far_side ? colors.leg_color_b : colors.leg_color;
}

void place(const Node& node, const Placement& placement) {
    node->position = placement.position;
    node->rotation = placement.rotation;
}

void stretch(const Line& bar, Vec2 from, Vec2 to, bool wheel_lost) {
    bar->points = {from, to};
    bar->visible = !wheel_lost;
}

/// The last ends up on top. What the figure lacks is skipped.
void raise(std::initializer_list<Node> nodes) {
    for (const Node& node : nodes) {
        if (node) node->to_front();
    }
}

}  // namespace

// `vehicle_insert` has to come last: it lifts single nodes over the order `stack` has just set,
// and `stack` would bury them again if it ran afterwards. Both need the nodes of the two `add_`
// calls.
Figure::Figure(const Group& parent, const FigureLook& look, FigureStyle style)
    : par_(vehicle_par(look.vehicle, look.RamSel)), group_(parent->add_group()) {
    add_rider(look, style);
    add_vehicle(look, style);
    stack(style);
    vehicle_insert(look.RamSel);
}

void Figure::add_rider(const FigureLook& look, FigureStyle style) {
    for (const Part part : kParts) {
        primitives_[part] = group_->add_rounded_rect({}, kPartShapes[part].size, kPartShapes[part].corner_radius);
    }
    // A grey figure stops after its shapes: it has no pictures, and `head_rot_` stays 0.
    set_colors(style == FigureStyle::grey ? kGhostColors : look.colors);
    if (style == FigureStyle::grey) return;

    for (const Part part : kParts) {
        const std::string& id = id_of(look.parts, kPartShapes[part].garment);
        // The file name joins the part's picture name and the id of its garment, so all parts of
        // one garment share an id. An id such as "s3" also hides the shape beneath, while "12"
        // leaves it showing around the picture.
        pictures_[part] = group_->add_image(fmt::format("customize/{}_{}.png", kPartShapes[part].picture, id));
        pictures_[part]->set_scale(kPartScale);
        // A skin's picture is the whole part.
        if (id.starts_with('s')) primitives_[part]->alpha = 0;
    }
    // Head "30", for example, gets the anchor 0.5, 0.46, a turn of -12 and no circle. The turn is
    // only stored here; `show` applies it.
    const HeadFit head = head_custom_par(look.parts.head);
    pictures_[Part::head]->anchor = head.anchor;
    head_rot_ = head.head_rot;
    if (head.hides_circle) primitives_[Part::head]->alpha = 0;
}

void Figure::add_vehicle(const FigureLook& look, FigureStyle style) {
    const bool grey = style == FigureStyle::grey;
    const auto add_picture = [&](const std::string& name, double scale) {
        Image image = group_->add_image(name);
        image->set_scale(scale);
        if (grey) image->filter = Filter::duotone(kGhostGrey, kWhite);
        return image;
    };
    // The vehicle's number and the frame id make the name: number 1 with "s2" gives v1_s2.png. The
    // order in which these pictures are added does not matter, as `stack` sorts them later.
    frame_ = add_picture(fmt::format("v{}_{}.png", number_of(par_.vehicle), look.RamSel), kFrameScale);
    const std::string wheel = fmt::format("wheel{}_{}.png", par_.WheelSel, look.WhSel);
    if (par_.front_wheel()) front_wheel_ = add_picture(wheel, par_.WheelScale);
    if (par_.rear_wheel()) rear_wheel_ = add_picture(wheel, par_.WheelScale);

    if (par_.pedalAlpha > 0 && !grey) {
        pedal_bar_ = group_->add_rounded_rect({}, {kPedalBarLength, par_.podveskaTolh}, kPedalBarCorner,
                                              vehicle_pedal(look.RamSel));
    }
    // Only the suspension bars follow, so a vehicle that returns here keeps both bar handles
    // empty, and `raise` skips them.
    if (!par_.has_suspension() || par_.no_podves) return;
    const auto add_bar = [&](Color color) {
        // Plain lines have square ends and the vehicle's own thickness; the others are 4.5 thick
        // with round ends. A vehicle that drives both wheels has plain lines in a ride but
        // round-ended bars in a preview.
        const bool plain_line = grey || (par_.drives_both_wheels() && style == FigureStyle::ride);
        Line bar = group_->add_line({}, {}, plain_line ? par_.podveskaTolh : kBarThickness, grey ? kGhostGrey : color);
        bar->round_ends = !plain_line;
        return bar;
    };
    // The line starts without points; `stretch` sets both ends at each `show`. A bicycle gets the
    // front bar only.
    front_bar_ = add_bar(vehicle_podves(par_.vehicle, look.RamSel));
    if (par_.vehicle != Vehicle::bicycle) rear_bar_ = add_bar(kBlack);
}

// Each `raise` puts its nodes over everything raised before, so the calls read from back to front.
// A node named twice ends up where its last mention puts it.
void Figure::stack(FigureStyle style) const {
    using enum Part;
    const PerPart<Shape>& shape = primitives_;
    const PerPart<Image>& picture = pictures_;
    const auto raise_far_side = [&] {
        raise({shape[leftArmA], shape[leftArmB], picture[leftArmA], picture[leftArmB], picture[leftLegA],
               picture[leftLegB]});
    };

    if (style == FigureStyle::preview) {
        raise({rear_wheel_, front_wheel_, shape[leftLegA], shape[leftLegB], rear_bar_, front_bar_});
        raise_far_side();
        // Here the bars of a vehicle that drives both wheels come out in front of the far limbs.
        // In the other styles they stay behind both the far limbs and the wheels, and it is the
        // other vehicles whose bars are lifted over the wheels.
        if (par_.drives_both_wheels()) raise({front_bar_, rear_bar_});
        raise({frame_, pedal_bar_, picture[torso0], shape[torso0], shape[torsoA]});
    } else {
        raise({front_bar_, rear_bar_, shape[leftLegA], shape[leftLegB]});
        raise_far_side();
        raise({rear_wheel_, front_wheel_});
        if (!par_.drives_both_wheels()) raise({rear_bar_, front_bar_});
        raise({frame_, pedal_bar_, shape[torso0], shape[torsoA], picture[torso0]});
    }
    // The near limbs and the head come last in every style, so they cover the vehicle unless
    // `vehicle_insert` lifts it over them.
    raise({picture[torsoA], shape[rightLegA], shape[rightLegB], shape[head], picture[head], picture[rightLegA],
           picture[rightLegB], shape[rightArmA], shape[rightArmB], picture[rightArmA], picture[rightArmB]});
}

/// Some vehicles and skins lie over their rider.
void Figure::vehicle_insert(std::string_view frame_style) const {
    switch (par_.vehicle) {
        case Vehicle::bicycle:
            if (frame_style == "s19") rear_wheel_->alpha = 0;
            break;
        case Vehicle::segway:
            // The order of the calls counts here too: the segway's frame goes over its wheel,
            // while the wheels of the atv go over its frame.
            raise({rear_wheel_});
            if (frame_style == "s2" || frame_style == "s3") raise({frame_});
            break;
        case Vehicle::atv:
            if (frame_style == "s5" || frame_style == "s6") raise({frame_});
            raise({front_wheel_, rear_wheel_});
            break;
        case Vehicle::monster: raise({frame_, front_wheel_, rear_wheel_}); break;
        default: break;
    }
}

void Figure::show(const Pose& pose) const {
    for (const Part part : kParts) {
        place(primitives_[part], pose.parts[part]);
        place(pictures_[part], pose.parts[part]);
    }
    // `place` has just overwritten the rotation, so this does not add up from one call to the
    // next: a head posed at 10 with a turn of -12 is drawn at -2 every time.
    pictures_[Part::head]->rotation += head_rot_;
    place(frame_, pose.frame);
    place(pedal_bar_, pose.pedal_bar);
    place(front_wheel_, pose.front_wheel);
    place(rear_wheel_, pose.rear_wheel);

    // A mount given in `podv_per_start` is scaled by the same factor as the frame's picture;
    // without one the vehicle's usual front mount is used. `on_frame` then carries it along with
    // the posed frame, so the bar spans from frame to wheel.
    const Vec2 fork = par_.podv_per_start ? *par_.podv_per_start * kFrameScale : par_.front_mount();
    stretch(front_bar_, pose.on_frame(fork), pose.front_wheel.position, pose.front_wheel_lost);
    stretch(rear_bar_, pose.on_frame(par_.rear_mount()), pose.rear_wheel.position, pose.rear_wheel_lost);
}

void Figure::hide_vehicle() const {
    for (const Node& node :
         std::initializer_list<Node>{frame_, front_wheel_, rear_wheel_, pedal_bar_, front_bar_, rear_bar_}) {
        node->alpha = 0;
    }
}

// Only the colour changes. A shape hidden by its alpha, as under a skin, stays hidden.
void Figure::set_colors(const RiderColors& colors) const {
    for (const Part part : kParts) primitives_[part]->color = color_of(colors, kPartShapes[part]);
}

}  // namespace kestrane::ride
