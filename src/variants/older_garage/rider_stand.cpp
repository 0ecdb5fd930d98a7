/*
 * Simulates a jointed rider held on a mount by distance joints, and lays skin pictures over its
 * bodies. The constructor makes the layers, then the mount, the rider and the pictures, and ties
 * the rider on last, when all bodies exist. From then on each frame steps the world and moves the
 * pictures after their bodies, while a separate timer nudges the mount. set_colors and
 * set_head_and_skin change only how the figure looks, not how it moves.
 */
#include "variants/older_garage/rider_stand.h"

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/display/group.h"

namespace kestrane::variants {
namespace {

constexpr Vec2 kGravity{0, 13.9};
/// The mount's centre, and the place 5 points above the rider's head.
constexpr Vec2 kMount{550, 400}, kRiderOrigin{610, 368};
constexpr double kFloorY = 650;
constexpr physics::Material kStandMaterial{.density = 1, .friction = 1, .bounce = 0.1};
constexpr double kNudgeMs = 80;
/// Newton seconds now and then, either way, to keep the figure alive.
constexpr double kNudge = 60;
constexpr double kPictureScale = 0.25, kHeadScale = 0.3;
// Picture files are numbered from 1 to these counts, and frame numbers match skin and head
// numbers.
constexpr int kHeadFrames = 15, kSkinFrames = 3;
/// The skins that bring their own heads.
constexpr int kSkinHeads[] = {0, 0, 14, 15};

}  // namespace

// The callbacks below keep this, so the stand must stay at one address, and random must outlive
// the nudging.
RiderStand::RiderStand(Clock& clock, Random& random, const Group& parent)
    : scope_(clock), nudging_(clock), world_(kGravity) {
    // The groups are made from back to front: the far limbs and their pictures lie behind the
    // bicycle, the near ones before it.
    const Group stand = parent->add_group();
    behind_ = parent->add_group();
    back_pictures_ = parent->add_group();
    const Group mount_layer = parent->add_group();
    in_front_ = parent->add_group();
    front_pictures_ = parent->add_group();
    add_mount_and_stand(stand, mount_layer);

    // The rider can only be built here, because it needs the layers made above; hence the
    // optional.
    rider_.emplace(world_, behind_, in_front_, kRiderOrigin, RiderColors{kBlack, Color::grey(0.502)});
    const early::Rider& rider = *rider_;
    add_picture(front_pictures_, "customize/head_", kHeadFrames, rider.head, kHeadScale, true);
    add_picture(back_pictures_, "customize/torsoN_", kSkinFrames, rider.neck, kPictureScale);
    add_picture(back_pictures_, "customize/torso_", kSkinFrames, rider.torso, kPictureScale);
    for (const auto* side : {&rider.back, &rider.front}) {
        // Tells the sides apart by address, so side must point at the rider's own members and not
        // at copies.
        const Group& layer = side == &rider.back ? back_pictures_ : front_pictures_;
        add_picture(layer, "customize/rightLegA_", kSkinFrames, side->thigh, kPictureScale);
        add_picture(layer, "customize/rightLegB_", kSkinFrames, side->shin, kPictureScale);
        add_picture(layer, "customize/rightArmA_", kSkinFrames, side->upper_arm, kPictureScale);
        add_picture(layer, "customize/rightArmB_", kSkinFrames, side->forearm, kPictureScale);
    }
    tie_to_mount();

    scope_.each_frame([this] {
        // The step comes first, so that the pictures take this frame's positions and do not trail
        // the bodies by one.
        world_.step();
        follow();
    });
    // The impulse lies between -60 and 60. The timer has its own scope, so stop() can end it while
    // the world goes on stepping.
    nudging_.every(kNudgeMs, [this, &random] { mount_.apply_angular_impulse(kNudge * random.between(-1, 1)); });
}

void RiderStand::add_mount_and_stand(const Group& stand, const Group& mount_layer) {
    stand->add_image("podstavka.png", kMount + Vec2{0, 40});
    stand->add_rect(kMount + Vec2{0, 62}, {60, 5}, kBlack);
    stand->add_line(kMount + Vec2{-30, 62}, kMount + Vec2{-80, 200}, 5, kBlack);
    stand->add_line(kMount + Vec2{30, 62}, kMount + Vec2{80, 200}, 5, kBlack);

    // As a sensor the mount reports touches but pushes nothing away, so the rider's parts can
    // overlap it.
    mount_ = world_.add_body({.position = kMount}, {physics::box({60, 40}), kStandMaterial, {}, /*sensor=*/true});
    // The mount is unseen; the bicycle drawn over it is the rider's seat.
    const Image seat = mount_layer->add_image("buk2.png", kMount);
    seat->set_scale(1.0 / 3);
    mount_.tie(seat);
    const physics::Body floor = world_.add_body({.type = physics::BodyType::fixed, .position = {400, kFloorY}},
                                                {physics::box({1000, 10}), kStandMaterial});
    // With one pivot the mount could swing freely about it; the second, 4 points lower, resists
    // the turning.
    world_.add_pivot(mount_, floor, kMount + Vec2{0, 14});
    world_.add_pivot(mount_, floor, kMount + Vec2{0, 18});
}

// Joins points on the mount to points on the rider's parts, both as offsets from a centre, with y
// growing downwards. It relies on the starting pose: kMount stands for the mount's centre because
// the world has not stepped yet. Feet, hands and seat get length 0, which draws the two points
// together.
void RiderStand::tie_to_mount() {
    const early::Rider& rider = *rider_;
    const auto pull = [this](const physics::Body& part, Vec2 on_mount, Vec2 on_part, std::optional<double> length) {
        world_.add_distance(mount_, part, kMount + on_mount, part.position() + on_part, length);
    };
    pull(rider.front.shin, {-5, 18}, {0, 10}, 0);
    pull(rider.back.shin, {-8, 18}, {0, 10}, 0);
    pull(rider.back.forearm, {20, -10}, {0, 10}, 0);
    pull(rider.front.forearm, {20, -10}, {0, 10}, 0);
    pull(rider.torso, {-17, -19}, {0, 10}, 0);
    pull(rider.neck, {-17, -49}, {0, 10}, std::nullopt);
    pull(rider.head, {40, -88}, {0, -15}, std::nullopt);
}

// Loads frames 1 to frames of one stem, such as torso_1.png to torso_3.png, and remembers the body
// that follow() reads.
void RiderStand::add_picture(const Group& layer, std::string_view stem, int frames, const physics::Body& body,
                             double scale, bool is_head) {
    std::vector<std::string> names;
    for (int frame = 1; frame <= frames; ++frame) names.push_back(fmt::format("{}{}.png", stem, frame));
    FrameAnimation animation(layer, std::move(names), body.position());
    animation.image()->set_scale(scale);
    pictures_.push_back({std::move(animation), body, is_head});
}

void RiderStand::follow() {
    for (const Picture& picture : pictures_) {
        picture.animation.image()->position = picture.body.position();
        picture.animation.image()->rotation = picture.body.rotation();
    }
}

void RiderStand::set_colors(const RiderColors& colors) {
    for (const auto& [shape, body] : rider_->parts) {
        // The parent layer tells a far part from a near one, so a shape moved to another group
        // would change its colour.
        shape.as<ShapeNode>()->color = shape->parent() == behind_ ? colors.back : colors.front;
    }
}

void RiderStand::set_head_and_skin(int head, int skin) {
    for (Picture& picture : pictures_) {
        // Skin 2 gives head 14 and skin 3 head 15, whatever head was chosen; the 0 of skin 1 lets
        // the chosen head through. Entry 0 only fills the table, as skins count from 1.
        const int own_head = kSkinHeads[std::clamp(skin, 1, 3)];
        picture.animation.show_frame(picture.is_head ? (own_head != 0 ? own_head : head) : skin);
    }
    for (const auto& [shape, body] : rider_->parts) shape->visible = skin == 1;
}

}  // namespace kestrane::variants
