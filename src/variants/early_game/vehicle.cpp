/*
 * Builds one of five vehicles from a table row and ties the rider to it. The constructor makes the
 * pedal and the frame first, because the rider's joints, the crank, the mounts and the wheels all
 * attach to them. The joints that a crash must undo are collected in `hold_`, which also answers
 * whether the rider is seated. `draw` then has to be called as the bodies move, to bring struts
 * and fork along.
 */
#include "variants/early_game/vehicle.h"

#include <fmt/format.h>

#include "platform/display/group.h"
#include "ride/simulation/frame_shapes.h"

namespace kestrane::variants::early {
namespace {

using physics::Body;

// The centre of the frame at the start. Places in the table are added to it: the bicycle's hands
// at {23, -30} come to {81.5, 2}.
constexpr Vec2 kStart{58.5, 32};
constexpr double kStrutWidth = 5;
constexpr Vec2 kPedalSize{24, 5};
// Matches both filters of the rider: 4 shares a bit with their 5, and 15 with their 8 or 15.
constexpr physics::Filter kWheelFilter{4, 15};
constexpr physics::Spring kSuspension{10};

// Rows follow the order of `Model`, which counts from 1. Sled and unicycle share the pictures and
// outline of number 4, and only the unicycle lacks a front wheel.
constexpr ModelPar kModels[] = {
    // pictures, radius, density, rear and front wheel, hands, pedal, front and rear mount, lean, travel
    {1, 18, 0.8, {-36, 23}, Vec2{35, 23}, {23, -30}, {-4, 18}, {26, -6}, {26, -6}, 1, 10},
    {2, 18, 0.66, {-36, 23}, Vec2{35, 23}, {20, -23}, {-17, 17.5}, {20, -14}, {-12, 8}, 1, 14},
    {3, 18, 0.7, {-49, 8}, Vec2{55, 8}, {8, -30}, {-17, 17.5}, {54, -20}, {-49, -20}, 0.4, 13},
    {4, 11, 2.2, {-24, 18}, Vec2{23, 18}, {20, -15}, {-17, 17.5}, {20, -14}, {26, -6}, 1.8, 24},
    {4, 11, 2.2, {-24, 38}, std::nullopt, {20, -15}, {-17, 17.5}, {20, -14}, {26, -6}, 1.8, 24},
};

}  // namespace

Vehicle::Vehicle(physics::World& world, const Setup& setup, const Group& layer, const Group& suspension,
                 const Rider& rider)
    : model(setup.model), par(kModels[static_cast<int>(model) - 1]), world_(world) {
    const auto add_picture = [&](std::string_view name) {
        Image image = layer->add_image(name);
        image->set_scale(ride::kFrameScale);
        return image;
    };
    const Shape pedal = layer->add_rounded_rect({}, kPedalSize, 2, setup.LineColor());
    // Every model has the pedal and its crank, but only the bicycle shows it.
    pedal->visible = model == Model::bicycle;
    pedal_ = world.add_body({.position = kStart + par.pedal}, {.geometry = physics::box(kPedalSize), .sensor = true});
    pedal_.tie(pedal);

    body = world.add_body({.position = kStart});
    for (const physics::Fixture& fixture : ride::frame_fixtures(ride::vehicle_numbered(par.BoxSel))) body.add(fixture);
    body.tie(add_picture(setup.picture(fmt::format("v{}", par.BoxSel), "i")));
    if (model == Model::motorcycle) {
        krulo_ = add_picture("kr.png");
        krulo_->color = setup.LineColor();
    }

    seat(rider);
    crank = world.add_pivot(body, pedal_, pedal_.position());
    // The unicycle's front and the bicycle's rear pass an empty group, so no strut of theirs
    // enters the suspension layer.
    add_mount(front, par.front_mount, par.front_wheel ? suspension : Group(), setup.LineColor());
    add_mount(rear, par.rear_mount, model != Model::bicycle ? suspension : Group(), setup.LineColor());

    const std::string wheel_picture = setup.picture(fmt::format("wheel{}", par.BoxSel), "i");
    add_wheel(rear, par.rear_wheel, {par.WheelMas, 4, 0.1}, add_picture(wheel_picture));
    if (par.front_wheel) {
        // The front wheel is less dense than the rear by 0.1, so the bicycle's has 0.7 against
        // 0.8.
        add_wheel(front, *par.front_wheel, {par.WheelMas - 0.1, model == Model::atv ? 4 : 0.5, 0.1},
                  add_picture(wheel_picture));
        // Needs both wheels, so it comes last; on a unicycle `dist` stays unset.
        dist = world.add_distance(front.body, rear.body, front.body.position(), rear.body.position());
    }
}

void Vehicle::add_wheel(Wheel& wheel, Vec2 at, physics::Material material, const Image& picture) {
    const Vec2 centre = kStart + at;
    wheel.body = world_.add_body({.position = centre, .angular_damping = model == Model::sled ? 0 : 0.2},
                                 {physics::Circle{par.WheelRad}, material, kWheelFilter});
    wheel.body.tie(picture);
    // Compares addresses, so `wheel` must be the member itself. The bicycle's rear wheel turns on
    // a plain pivot; all others are sprung along a steep axis, for the bicycle's front {1, 10},
    // about 84 degrees from level.
    const bool is_rigid = model == Model::bicycle && &wheel == &rear;
    wheel.joint = is_rigid ? world_.add_pivot(body, wheel.body, centre)
                           : world_.add_wheel(body, wheel.body, centre, {1, par.podveskaHOD}, kSuspension);
}

void Vehicle::add_mount(Wheel& wheel, Vec2 at, const Group& suspension, Color color) {
    wheel.mount = world_.add_body({.position = kStart + at},
                                  {.geometry = physics::Circle{10}, .material = {0.1, 1, 0.3}, .sensor = true});
    // A weld fixes how the two bodies lie to each other, so its point need not be the centre of
    // the mount.
    world_.add_weld(body, wheel.mount, kStart + Vec2{26, -6});
    wheel.strut = suspension->add_line({}, {}, kStrutWidth, color);
}

void Vehicle::seat(const Rider& rider) {
    hold_.push_back(world_.add_slide(body, rider.head, rider.head.position(), {1, 0}));
    // On the bicycle the feet go to the two ends of the pedal, 8 to either side of its centre, and
    // so turn with it. On the others they rest on the frame. The point {0, 12} lies 3 above the
    // lower end of the 30 long shin.
    if (model == Model::bicycle) {
        hold(pedal_, {-8, -2}, rider.front.shin, {0, 12}, 0);
        hold(pedal_, {8, -2}, rider.back.shin, {0, 12}, 0);
    } else {
        const bool is_atv = model == Model::atv;
        hold(body, is_atv ? Vec2{25, -12} : Vec2{-5, 18}, rider.front.shin,
             model == Model::unicycle ? Vec2{5, 1} : Vec2{0, 10}, 0);
        hold(body, is_atv ? Vec2{25, -12} : Vec2{-8, 18}, rider.back.shin, {0, 10}, 0);
    }
    hold(body, par.hands, rider.front.forearm, {0, 10}, 0.5);
    hold(body, par.hands, rider.back.forearm, {0, 10}, 0.5);
    hold(body, {-17, -19}, rider.torso, {0, 10}, 0);
    hold(body, {2, -60}, rider.head, {0, 10}, std::nullopt, {10, 0.9});
    // This one outlasts a crash.
    if (model == Model::unicycle) world_.add_pivot(body, rider.torso, kStart + Vec2{-15, 40}).set_limits(-1, 1);
}

// The offsets are added without regard to rotation, so this holds only while the bodies are still
// upright, as at the start.
void Vehicle::hold(const Body& on, Vec2 at, const Body& part, Vec2 part_at, std::optional<double> length,
                   physics::Spring spring) {
    hold_.push_back(world_.add_distance(on, part, on.position() + at, part.position() + part_at, length, spring));
}

// `hold_` is emptied first, so `seated()` turns false and a second call finds nothing to remove.
void Vehicle::throw_rider_off() {
    for (const physics::Joint& joint : std::exchange(hold_, {})) joint.remove();
}

void Vehicle::draw() const {
    for (const Wheel* wheel : {&front, &rear}) {
        wheel->strut->points = {wheel->mount.position(), wheel->body.position()};
        wheel->strut->visible = !wheel->lost;
    }
    // The fork follows the front wheel's place but the frame's rotation, or it would spin with the
    // wheel.
    krulo_->position = front.body.position();
    krulo_->rotation = body.rotation();
}

}  // namespace kestrane::variants::early
