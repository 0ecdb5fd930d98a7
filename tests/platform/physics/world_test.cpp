/*
 * Checks the physics world through its handles: bodies, joints, contacts, refused shapes and ties
 * to display nodes. Bodies are added to a World, stepped, and compared with values worked out by
 * hand. Lengths are in pixels with y downwards, while gravity is in metres, at 30 pixels to the
 * metre unless the world is given another scale.
 */
#include "platform/physics/world.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/random.h"
#include "platform/display/stage.h"
#include "platform/physics/debug_outlines.h"

namespace kestrane::physics {
namespace {

constexpr Vec2 kDown{0, 10};
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

void run(World& world, int steps) {
    for (int i = 0; i < steps; ++i) world.step();
}

Body add_ball(World& world, Vec2 at) {
    return world.add_body({.position = at}, {Circle{10}});
}

TEST(World, HandlesOutliveTheirBodiesJointsAndWorld) {
    Body first, second;
    Joint joint;
    {
        // The inner scope destroys the world while the three handles live on. Removing a body ends
        // its joints too, and calls on a dead handle do nothing.
        World world(kDown);
        first = add_ball(world, {0, 0});
        second = add_ball(world, {30, 0});
        joint = world.add_pivot(first, second, {15, 0});
        second.remove();
        second.remove();
        EXPECT_FALSE(joint);
        EXPECT_FALSE(world.add_weld(first, second, {}));
        joint.set_motor(1, 1);
        joint.remove();
        EXPECT_TRUE(first);
    }
    first.apply_force({1, 1});
    EXPECT_FALSE(first);
    EXPECT_EQ(first.position(), Vec2{});
}

TEST(World, ContactsCountByBodyAndPieceAndComeAfterTheStep) {
    World world({});
    const Body strip = world.add_body({.type = BodyType::fixed, .tag = {7}});
    // The three boxes of piece 0 touch, covering x from -10 to 50, so crossing them counts as one
    // contact. Piece 1 stands apart at 200 and counts anew.
    for (const auto& [x, piece] : {std::pair{0, 0}, {20, 0}, {40, 0}, {200, 1}}) {
        strip.add({.geometry = box({20, 20}, {1.0 * x, 0}), .sensor = true, .piece = piece});
    }
    const Body ball = add_ball(world, {-50, 0});
    ball.set_velocity({300, 0});
    std::vector<bool> heard;
    ball.on_contact([&](const Contact& contact) {
        EXPECT_EQ(contact.other.tag().kind, 7);
        heard.push_back(contact.began);
        // Removing the other body from inside a handler is allowed. It brings a fourth call, the
        // end of the contact, in which the tag can still be read.
        if (heard.size() == 3) contact.other.remove();
    });
    run(world, 90);
    EXPECT_EQ(heard, (std::vector{true, false, true, false}));
}

TEST(World, ALandingReportsItsSpeedAndImpulse) {
    World world({});
    world.add_body({.type = BodyType::fixed}, {Edge{{-100, 100}, {100, 100}}});
    const Body ball = add_ball(world, {});
    ball.set_velocity({0, 300});
    double speed = 0, impulse = 0;
    ball.on_contact([&](const Contact& contact) { speed = std::max(speed, contact.speed); });
    ball.on_impact([&](const Impact& impact) { impulse += impact.force; });
    run(world, 30);
    EXPECT_NEAR(speed, 300, 1);
    // The impulse is mass times speed: at density 1 the mass is pi times a third squared, or pi /
    // 9, and 300 pixels a second are 10 metres.
    EXPECT_NEAR(impulse, std::numbers::pi / 9 * 10, 0.05);  // a third of a metre in radius, at 10 m/s
}

TEST(World, DegenerateShapesAreRefused) {
    World world(kDown);
    const Body body = world.add_body({});
    const Geometry refused[] = {
        Circle{0},
        Circle{kNan},
        Edge{{5, 5}, {5, 5}},
        Edge{{}, {1e300, 0}},
        box({100, 0.001}),
        box({kNan, 10}),
        Polygon{{{0, 0}, {10, 0}}},
        Polygon{{{0, 0}, {10, 10}, {20, 20}}},
        Loop{},
        Loop{{{}, {}, {}}},
    };
    // The message gives the index of the shape in the list.
    for (const Geometry& geometry : refused) EXPECT_FALSE(body.add({geometry})) << &geometry - refused;
    EXPECT_FALSE(world.add_body({.position = {kNan, 0}}));
}

TEST(World, NoSliverAbortsTheEngine) {
    Random random(1);
    World world(kDown);
    for (int i = 0; i < 3000; ++i) {
        // Even in the exponent, so that tiny sizes come up as often as huge ones.
        const auto magnitude = [&](double low, double high) { return std::pow(10, random.uniform(low, high)); };
        const Transform place = Transform::placing({magnitude(0, 6), magnitude(0, 6)}, random.uniform(0, 360),
                                                   {magnitude(-1, 5), magnitude(-2, 1)});
        std::vector<Vec2> corners(random.between(3, 14));
        // The corners lie on a stretched, turned circle in random order, so outlines may cross
        // themselves or be nearly flat. Nothing is expected of the results: the test passes if the
        // engine doesn't abort.
        for (Vec2& corner : corners) corner = place(Vec2{1, 0}.rotated(random.uniform(0, 360)));
        const Body body = world.add_body({.type = BodyType::fixed}, {Polygon{corners}});
        body.add({Loop{corners}});
        body.remove();
    }
}

TEST(World, ATiedNodeFollowsItsBodyAndTakesItAlong) {
    const Stage stage("");
    World world(kDown, 60);
    const Shape node = stage.root()->add_circle({}, 10);
    const Body ball = add_ball(world, {5, 0});
    ball.tie(node);
    run(world, 60);
    // At 60 pixels to the metre the speed grows by 10 a step and each step moves by a sixtieth of
    // it: (1 + ... + 60) / 6 = 305.
    EXPECT_NEAR(node->position.y, 305, 1);
    // Moving the body keeps its speed, 600 after one second.
    ball.set_position({});
    EXPECT_NEAR(ball.velocity().y, 600, 1);

    const Segments outlines = stage.root()->add_segments();
    draw_outlines(world, outlines);
    EXPECT_NEAR(outlines->local_bounds().width(), 20, 2);

    // The tie works both ways, but the body goes only with the next step.
    node->remove();
    world.step();
    EXPECT_FALSE(ball);
}

TEST(World, JointsHoldAsDescribed) {
    World world(kDown);
    const Body wall = world.add_body({.type = BodyType::fixed});
    const Body slider = add_ball(world, {0, 0}), dragged = add_ball(world, {500, 0});
    const Body rigid = add_ball(world, {1000, 20}), sprung = add_ball(world, {1500, 20});
    // The direction's length doesn't matter: the limit of 50 along the diagonal is 50 / sqrt(2) =
    // 35.4 on each axis.
    world.add_slide(wall, slider, {}, {40, 40}).set_limits(0, 50);
    world.add_touch(dragged, dragged.position()).set_target({600, -100});
    world.add_distance(wall, rigid, {1000, 0}, rigid.position(), 40);
    // A spring sags by gravity over the square of its angular frequency, whatever the mass: 300 /
    // (2 pi)^2 = 7.6 pixels below its length of 40.
    world.add_distance(wall, sprung, {1500, 0}, sprung.position(), 40, {.frequency = 1, .damping_ratio = 1});
    run(world, 300);
    EXPECT_LT(distance(slider.position(), {35.4, 35.4}), 0.5);
    EXPECT_LT(distance(dragged.position(), {600, -100}), 1);
    EXPECT_NEAR(rigid.position().y, 40, 0.2);
    EXPECT_NEAR(sprung.position().y, 40 + 300 / std::pow(2 * std::numbers::pi, 2), 0.5);
}

}  // namespace
}  // namespace kestrane::physics
