/*
 * Runs the liquid and the particle effects for a fixed number of steps and checks that they first
 * show something and later leave nothing behind. Exact positions are not compared, only counts and
 * bounds.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/physics/liquid.h"
#include "platform/physics/particles.h"
#include "platform/physics/world.h"
#include "tests/support/temp_folders.h"

namespace kestrane::physics {
namespace {

TEST(Liquid, CollectsInABowlAndDriesUp) {
    World world({0, 14.9});
    // The two edges meet at (0, 100) in a V, the lowest point a drop can rest at, as y grows
    // downwards.
    const Body bowl = world.add_body({.type = BodyType::fixed}, {Edge{{-400, -200}, {0, 100}}});
    bowl.add({Edge{{0, 100}, {400, -200}}});
    Liquid liquid(world, {.lifetime = 6});
    liquid.pour({20, 0}, 22, {100, -50});
    for (int i = 0; i < 300; ++i) liquid.step();

    ASSERT_GT(liquid.drops().size(), 40u);
    // Starts from a real drop, so that the origin is not counted into the pool.
    Box pool = Box::around(liquid.drops().front().position, {});
    for (const Liquid::Drop& drop : liquid.drops()) pool = pool.joined(Box::around(drop.position, {}));
    EXPECT_LT(pool.bottom, 100);
    EXPECT_GT(pool.top, 40);
    EXPECT_GT(pool.width(), 30);

    // 361 steps in all, just over the lifetime of 6 seconds at 60 steps a second.
    for (int i = 0; i < 61; ++i) liquid.step();
    EXPECT_TRUE(liquid.drops().empty());
}

TEST(Particles, TheShippedEffectsPlayAndEnd) {
    const test::TempFolders folders;
    for (const char* name :
         {"explosion_bomb.json", "explosion_bomb_inv.json", "portal_orange.json", "portal_blue.json"}) {
        // A file that can't be read becomes empty text, which the parser refuses, so the assertion
        // below names it.
        const auto effect = parse_particle_effect(read_file(folders.resources / name).value_or(""));
        ASSERT_TRUE(effect) << name;
        const Stage stage(folders.resources);
        Random random(1);
        Particles particles(stage.root(), random);
        // Taken after Particles is built, whose sprites node is then the root's last child.
        const auto& shown = stage.root()->children().back().as<SpritesNode>()->sprites;
        particles.emit(*effect, {});
        for (int i = 0; i < 10; ++i) particles.update();
        EXPECT_GT(shown.size(), 30u) << name;
        for (int i = 0; i < 120; ++i) particles.update();
        EXPECT_TRUE(shown.empty()) << name;
    }
}

TEST(Particles, ADamagedDefinitionIsRefused) {
    for (const char* text : {"", "[]", R"({"sprays": [{"count": 5, "life": 1}]})",
                             R"({"sprays": [{"count": 5, "life": 0, "colors": [[1, 1, 1, 1]]}]})"}) {
        EXPECT_FALSE(parse_particle_effect(text)) << text;
    }
}

}  // namespace
}  // namespace kestrane::physics
