/*
 * Builds the collision fixtures of a vehicle's frame from a fixed table with one row per vehicle.
 * A row holds the material, filter and scale that its outlines share. `frame_fixtures` picks the
 * row through `shape_of`, scales a copy of each outline to points and wraps it as a polygon of its
 * own. The table itself is never changed, so each call starts from the same numbers.
 */
#include "ride/simulation/frame_shapes.h"

namespace kestrane::ride {
namespace {

struct FrameShape {
    // Shared by every outline of the frame. Weight follows density times area, and area goes with
    // the square of `scale`: doubling the scale makes a frame four times as heavy unless the
    // density comes down.
    physics::Material material;
    // The monster's row leaves this at its default while all others set it, and the promise in the
    // header about touching the rider depends on that difference.
    physics::Filter filter;
    double scale;  ///< from the outlines' units to points
    // Pieces of one frame meet at shared corners, such as (-13.5, 6) in the bicycle's first two
    // outlines. Move such a corner in every piece that has it, or a gap or an overlap appears.
    std::vector<std::vector<Vec2>> outlines;
};

// The row is `number_of(vehicle) - 1`, with no check of the range, so the rows must stand in the
// order of the vehicles' numbers: the first belongs to number 1 and the monster's, the ninth, to
// number 9. The table is built on the first call and lives until the program ends, so the returned
// reference stays good.
const FrameShape& shape_of(Vehicle vehicle) {
    // clang-format off
    static const FrameShape shapes[] = {
        // bicycle
        {.material = {.density = 0.8, .friction = 0.2}, .filter = {2, 9}, .scale = 1, .outlines = {
            {{-13.5, 6}, {-7.19889, 2.26022}, {23.5, -8}, {26.5, -7}, {-5.5, 20}, {-36.5, 25}},
            {{-7.19889, 2.26022}, {-13.5, 6}, {-18.5, -12}},
            {{26.5, -7}, {23.5, -8}, {22.5, -16}, {26.5, -28}},
        }},
        // motorcycle
        {.material = {.density = 0.8, .friction = 0.2}, .filter = {2, 9}, .scale = 0.3333, .outlines = {
            {{-17.5, 73}, {-40.5, 34}, {40.5, 19}, {30.5, 42}},
            {{-40.5, 34}, {-21.5, -4}, {66.5, -69}, {74.5, -47}, {40.5, 19}},
            {{-21.5, -4}, {-40.5, 34}, {-147.5, -40}},
        }},
        // ATV
        {.material = {.density = 0.3, .friction = 0.2}, .filter = {2, 9}, .scale = 0.333, .outlines = {
            {{93.5, -4}, {58.5, -62}, {162.5, -5}, {151.5, 38}},
            {{-52.5, 43}, {-154.5, -1}, {-154.5, -41}, {1.5, -32}, {93.5, -4}, {47.5, 75}},
            {{93.5, -4}, {1.5, -32}, {58.5, -62}},
        }},
        // sled
        {.material = {.density = 1.8, .friction = 0}, .filter = {2, 1}, .scale = 0.333, .outlines = {
            {{81.5, -26}, {144.5, -12}, {127.5, 7}, {117.5, 16}, {-73.5, 16}, {-77.5, 12}, {-61.5, -26}},
        }},
        // scooter
        {.material = {.density = 4, .friction = 0}, .filter = {2, 1}, .scale = 0.3333, .outlines = {
            {{-47.5, 54}, {-45.5, 39}, {-31.5, 54}, {-23.5, 73}, {-44.5, 76}},
            {{-45.5, 39}, {-47.5, 54}, {-75.5, 47}, {-76.5, 36}},
            {{61.5, 31}, {73.5, 21}, {80.5, 67}},
            {{61.5, 31}, {66.5, 12}, {74.5, 5}, {73.5, 21}},
            {{43.5, 51}, {47.5, 64}, {-23.5, 73}, {-31.5, 54}},
            {{43.5, 51}, {66.5, 12}, {61.5, 31}, {47.5, 64}},
            {{59.5, -77}, {74.5, 5}, {66.5, 12}, {48.5, -84}},
        }},
        // segway
        {.material = {.density = 2, .friction = 0}, .filter = {2, 1}, .scale = 0.3333, .outlines = {
            {{55.5, -67}, {43.5, -65}, {35.5, -77}, {60.5, -85}},
            {{27.5, 41}, {42.5, 53}, {-1.5, 53}, {-0.5, 42}},
            {{27.5, 41}, {17.5, 16}, {26.5, 11}, {42.5, 53}},
            {{43.5, -65}, {26.5, 11}, {17.5, 16}, {35.5, -77}},
        }},
        // mini bike
        {.material = {.density = 1.1, .friction = 0}, .filter = {2, 1}, .scale = 0.3333, .outlines = {
            {{18.5, 14}, {3.5, -10}, {5.5, -22}, {26.5, -24}, {47.5, 2}},
            {{-32.5, 36}, {-39.5, 24}, {3.5, -10}, {18.5, 14}, {9.5, 35}},
            {{-77.5, -15}, {3.5, -10}, {-39.5, 24}, {-73.5, 8}},
        }},
        // hoverboard
        {.material = {.density = 2, .friction = 0}, .filter = {1, 1}, .scale = 0.3633, .outlines = {
            {{-67.5, 56}, {57.5, 56}, {19.5, 67}, {-51.5, 67}, {-67.5, 66}},
            {{80.5, 59}, {56.5, 66}, {30.5, 70}, {19.5, 67}, {75.5, 51}},
            {{-51.5, 67}, {-27.5, 67}, {-39.5, 70}},
        }},
        // monster
        {.material = {.density = 0.3, .friction = 0}, .filter = {}, .scale = 0.3333, .outlines = {
            {{411.5, -7}, {428.5, -86}, {460.5, -10}, {436.5, 48}},
            {{-457.5, 62}, {-460.5, -31}, {-447.5, -103}, {-393.5, -6}, {-413.5, 62}},
            {{411.5, -7}, {190.5, -2}, {236.5, -97}, {428.5, -86}},
            {{-109.5, -103}, {-168.5, 1}, {-393.5, -6}, {-447.5, -103}},
            {{-109.5, -103}, {-65.5, -61}, {55.5, 64}, {0.5, 148}, {-126.5, 42}, {-168.5, 1}},
            {{190.5, -2}, {55.5, 64}, {236.5, -97}},
            {{171.5, 48}, {34.5, 149}, {0.5, 148}, {55.5, 64}, {190.5, -2}},
            {{-109.5, -103}, {-95.5, -181}, {-89.5, -176}, {-65.5, -61}},
            {{111.5, -174}, {113.5, -179}, {231.5, -106}, {227.5, -100}},
            {{-89.5, -176}, {-95.5, -181}, {113.5, -179}, {111.5, -174}},
        }},
    };
    // clang-format on
    return shapes[number_of(vehicle) - 1];
}

}  // namespace

std::vector<physics::Fixture> frame_fixtures(Vehicle vehicle) {
    const FrameShape& shape = shape_of(vehicle);
    std::vector<physics::Fixture> fixtures;
    // Takes each outline by value, because the scaling below writes to the corners and the table
    // must keep its own units for the next call.
    for (std::vector<Vec2> corners : shape.outlines) {
        // The motorcycle's corner (-17.5, 73) becomes about (-5.8, 24.3). The monster reaches
        // 460.5 units to either side, about 153.5 points; `kReach` in ground.cpp counts on that
        // half length plus 60 points of travel, so a longer frame may need a larger reach there.
        for (Vec2& corner : corners) corner = corner * shape.scale;
        // One fixture per outline: the sled gets one, the bicycle three, the monster ten. The
        // corners can be moved out, as they are this loop's own copy.
        fixtures.push_back({physics::Polygon{std::move(corners)}, shape.material, shape.filter});
    }
    return fixtures;
}

}  // namespace kestrane::ride
