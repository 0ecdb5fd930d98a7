/*
 * Builds a motorbike from a hull, two wheels, two small mounts and a chain of links, joined in a
 * physics world, and keeps its pictures in place. Input only stores a throttle and a lean; drive()
 * turns them into a motor setting and an impulse before the world's step, and draw() copies the
 * resulting places to the fork and the rider after it. The rider has no body: its frames come from
 * sliding a sheet behind a clip.
 */
#include "variants/prototype/motobike.h"

namespace kestrane::variants {
namespace {

using physics::Body;

// Neighbouring pieces share an edge, such as the one from (30.5, -6.5) to (31.5, -26.5). A corner
// moved in one piece must move in the other too, or the hull gets a gap.
std::vector<physics::Polygon> bike_outline() {
    return {{{{30.5, -6.5}, {31.5, -26.5}, {37.5, -23.5}, {38.5, -7}, {33.5, -5}}},
            {{{-6.5, 10}, {-14.5, 6}, {-12.5, 1.5}, {30.5, -26.5}, {31.5, -26.5}, {30.5, -6.5}}},
            {{{-49.5, -20}, {-12.5, 1.5}, {-14.5, 6}, {-19, 4}, {-49.5, -15.5}}}};
}

constexpr int kChainLinks = 12;
constexpr double kLeanImpulse = 5;

// The rider's sheet holds four sequences: lean left, lean right, and the way back from each.
constexpr Vec2 kRiderFrame{120, 172};
constexpr int kFramesToARow = 6, kSequenceFrames = 3;
constexpr double kSequenceMs = 100;

}  // namespace

Motobike::Motobike(physics::World& world, Scope& scope, const Group& layer)
    : world_(world), scope_(scope), layer_(layer) {
    const Image picture = layer->add_image("mmm.png");
    const Vec2 centre = picture->size / 2;
    bike_ = world.add_body({.position = centre});
    for (const physics::Polygon& outline : bike_outline()) bike_.add({outline, {2, 0.5, 0.2}});
    bike_.tie(picture);

    fork_ = layer->add_image("pal.png");
    rider_ = layer->add_group();
    rider_->clip = Box::around({}, kRiderFrame);
    rider_sheet_ = rider_->add_image("kotanR.png");
    rider_sheet_->anchor = {0, 0};
    show_rider_frame(0);

    front_wheel_ = add_wheel(centre + Vec2{45, 23});
    const Body rear_wheel = add_wheel(centre + Vec2{-38, 23});
    const Body rear_mount = add_mount(centre + Vec2{-42, -4}), front_mount = add_mount(centre + Vec2{48, -4});
    // The motor sits on this pivot, so only the rear wheel is driven; the front one turns freely
    // on its mount.
    motor_ = world.add_pivot(rear_wheel, bike_, rear_wheel.position());
    world.add_pivot(front_wheel_, front_mount, front_wheel_.position());
    world.add_distance(front_wheel_, rear_wheel, front_wheel_.position(), rear_wheel.position());
    world.add_weld(rear_mount, bike_, centre + Vec2{-45, 25});
    world.add_weld(front_mount, bike_, centre + Vec2{45, 25});
    world.add_distance(front_mount, rear_mount, front_mount.position(), rear_mount.position());

    // The joints above took their anchors with the hull still at `centre`, while the chain's first
    // pivot is made after this move. Swapping these two lines would hang the chain from another
    // point of the hull.
    bike_.set_position(centre + Vec2{65, -25});
    add_chain(front_mount.position().x);
}

Body Motobike::add_wheel(Vec2 at) {
    const Image picture = layer_->add_image("wheel.png");
    picture->to_back();
    Body wheel = world_.add_body({.position = at}, {physics::Circle{18}, {1, 4, 0.2}});
    wheel.tie(picture);
    return wheel;
}

Body Motobike::add_mount(Vec2 at) {
    return world_.add_body({.position = at},
                           {.geometry = physics::box({6, 6}), .material = {0.3, 0.2, 0.2}, .sensor = true});
}

void Motobike::add_chain(double x) {
    constexpr Vec2 kLinkSize{5, 5};
    Body previous = bike_;
    for (int k = 1; k <= kChainLinks; ++k) {
        // The joints run from y = -3 to y = 19, two units apart, so the links of five units
        // overlap; as sensors they don't push each other away.
        const Vec2 joint{x, -5.0 + 2 * k};
        const Body link =
            world_.add_body({.position = joint + Vec2{0.5, 0.5}},
                            {.geometry = physics::box(kLinkSize), .material = {5, 0.5, 0.2}, .sensor = true});
        link.tie(layer_->add_rect({}, kLinkSize, {0.443, 0.416, 0.361}));
        // Hands over the body before this link, the hull at first, and leaves this link as the
        // next one's predecessor.
        world_.add_pivot(std::exchange(previous, link), link, joint);
    }
}

void Motobike::lean(int side, bool pressed) {
    lean_ = pressed ? side : 0;
    // Pressing starts at frame 0 for the left and 3 for the right, releasing at 6 and 9.
    const int first = ((side > 0 ? 1 : 0) + (pressed ? 0 : 2)) * kSequenceFrames;
    rider_sequence_.cancel();
    rider_sequence_ = scope_.animate({.time = kSequenceMs}, [this, first](double progress) {
        // Progress 0.5 gives the second frame. Progress 1 would give a fourth, which belongs to
        // the next sequence, so it is held at the third.
        show_rider_frame(first + std::min(static_cast<int>(progress * kSequenceFrames), kSequenceFrames - 1));
    });
}

void Motobike::show_rider_frame(int frame) const {
    const int column = frame % kFramesToARow, row = frame / kFramesToARow;
    // Puts the middle of the wanted frame on the clip's centre: frame 7 is column 1 of row 1, so
    // the sheet goes to (-180, -258).
    rider_sheet_->position = {-(column + 0.5) * kRiderFrame.x, -(row + 0.5) * kRiderFrame.y};
}

void Motobike::drive() const {
    // Braking and coasting both ask for speed 0; the second number, 100'000 against 1, is what
    // tells them apart.
    motor_.set_motor(throttle > 0 ? -1200 : 0, throttle > 0 ? 3 : throttle < 0 ? 100'000 : 1);
    bike_.apply_angular_impulse(lean_ * kLeanImpulse);
}

void Motobike::draw() const {
    // The fork sits on the wheel but takes the hull's angle, because the wheel spins.
    fork_->position = front_wheel_.position();
    rider_->position = bike_.position();
    fork_->rotation = rider_->rotation = bike_.rotation();
}

}  // namespace kestrane::variants
