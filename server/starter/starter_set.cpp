#include "server/starter/starter_set.h"

#include <cmath>
#include <numbers>

namespace kestrane::backend {
namespace {

/// Points: the length of the straight pieces of which curves are made.
constexpr double kStep = 30;
constexpr double kGroundY = 300;
constexpr double kRunUp = 300;    // flat ground behind the start
constexpr double kRunIn = 300;    // flat ground before the finish, where a jump lands
constexpr double kRunOut = 400;   // and after it
constexpr Vec2 kStart{100, 250};  // 50 above the ground, where the vehicle drops in
constexpr double kFinishHeight = 20;
constexpr double kStarHeight = 45;
constexpr double kLineThickness = 6;
constexpr int kSled = 4;

enum class Shape {
    flat,   ///< level ground
    hills,  ///< `count` smooth bumps of `height`, each `length` long
    slope,  ///< a smooth rise (negative `height`: a fall) over `length`
    table,  ///< a ramp up `height`, a flat top and a ramp down, each a third of `length`
};

struct Stretch {
    Shape shape;
    double length;
    double height = 0;
    int count = 1;
};

struct Recipe {
    const char* name;
    int vehicle;
    Color background;
    std::vector<Stretch> stretches;
};

/// Gentle levels first: the lists show the set in alphabetical order, but challenges and races draw at random.
std::vector<Recipe> recipes() {
    const Color sky{0.93, 0.96, 1}, sand{1, 0.96, 0.88}, mint{0.92, 1, 0.94}, dusk{1, 0.92, 0.9}, white{1, 1, 1};
    using enum Shape;
    return {
        {"First_Ride", 1, white, {{flat, 600}, {hills, 500, 30, 3}, {flat, 400}}},
        {"Easy_Hills", 2, sky, {{flat, 300}, {hills, 600, 60, 4}, {flat, 300}}},
        {"Long_Road", 3, sand, {{flat, 400}, {slope, 800, 80}, {flat, 600}, {slope, 800, -80}, {flat, 600}}},
        {"Big_Dip", 7, mint, {{flat, 300}, {slope, 600, -150}, {slope, 600, 150}, {flat, 500}}},
        {"Camel_Back", 5, dusk, {{flat, 300}, {hills, 800, 70, 2}, {flat, 300}, {hills, 800, 70, 2}, {flat, 300}}},
        {"Two_Tables", 6, white, {{flat, 500}, {table, 450, 50}, {flat, 500}, {table, 450, 60}, {flat, 400}}},
        {"Steps_Down",
         kSled,
         sky,
         {{slope, 300, -60}, {flat, 200}, {slope, 300, -60}, {flat, 200}, {slope, 300, -60}, {flat, 400}}},
        {"Wave_Train", 2, sand, {{flat, 300}, {hills, 400, 35, 8}, {flat, 300}}},
        {"Ridge_Line", 9, mint, {{flat, 300}, {slope, 900, 120}, {hills, 500, 40, 3}, {slope, 900, -120}, {flat, 300}}},
        {"Sand_Dunes", 1, sand, {{flat, 300}, {hills, 800, 50, 5}, {flat, 300}}},
        {"Low_Valley", 2, mint, {{flat, 300}, {slope, 500, -100}, {hills, 450, 30, 3}, {slope, 500, 100}, {flat, 300}}},
        {"Hill_Climb", 3, dusk, {{flat, 300}, {slope, 700, 90}, {flat, 200}, {slope, 700, 90}, {flat, 500}}},
        {"Roller", kSled, sky, {{slope, 600, -120}, {hills, 550, 30, 3}, {slope, 600, -120}, {flat, 300}}},
        {"Jump_Park",
         2,
         white,
         {{flat, 500}, {table, 500, 35}, {flat, 400}, {table, 600, 45}, {flat, 400}, {table, 700, 55}, {flat, 400}}},
        {"Up_Over",
         6,
         mint,
         {{flat, 300},
          {slope, 600, 100},
          {slope, 600, -100},
          {flat, 300},
          {slope, 600, 100},
          {slope, 600, -100},
          {flat, 300}}},
        {"Meadow", 1, mint, {{flat, 400}, {hills, 900, 40, 4}, {flat, 400}}},
        {"Brook_Run", 3, sky, {{flat, 300}, {slope, 500, 60}, {hills, 350, 25, 6}, {slope, 500, -60}, {flat, 300}}},
        {"Canyon", 9, dusk, {{flat, 300}, {slope, 700, -160}, {flat, 400}, {slope, 700, 160}, {flat, 400}}},
        {"Pine_Path", 7, mint, {{flat, 300}, {hills, 600, 25, 4}, {table, 700, 30}, {hills, 600, 25, 4}, {flat, 300}}},
        {"Zigzag",
         2,
         white,
         {{flat, 300}, {slope, 400, -60}, {slope, 400, 60}, {slope, 400, -60}, {slope, 400, 60}, {flat, 400}}},
        {"Sunset", 3, dusk, {{flat, 400}, {hills, 1000, 80, 3}, {flat, 400}}},
        {"Quarry",
         9,
         sand,
         {{flat, 300}, {slope, 400, 80}, {flat, 300}, {table, 500, 50}, {flat, 300}, {slope, 400, -80}, {flat, 300}}},
        {"Old_Mill",
         5,
         sky,
         {{flat, 300}, {hills, 600, 55, 3}, {flat, 200}, {slope, 600, -70}, {slope, 600, 70}, {flat, 300}}},
        {"Switchback", 6, sand, {{flat, 300}, {hills, 600, 40, 6}, {table, 600, 40}, {flat, 300}}},
    };
}

/// The ground as one line of points from left to right, and the stars above its crests.
class Ground {
public:
    /// A sled has no engine: its ground falls from behind the start on.
    explicit Ground(bool falls_from_start) {
        if (falls_from_start) {
            points_ = {{kStart.x - kRunUp, kGroundY - kRunUp / 3}, {kStart.x, kGroundY}};
        } else {
            points_ = {{kStart.x - kRunUp, kGroundY}, {kStart.x + kRunUp / 2, kGroundY}};
        }
    }

    void add(const Stretch& stretch) {
        switch (stretch.shape) {
            case Shape::flat: return line(stretch.length, 0);
            case Shape::slope: return curve(stretch.length, -stretch.height);
            case Shape::hills:
                for (int i = 0; i < stretch.count; ++i) {
                    curve(stretch.length / 2, -stretch.height);
                    if (i % 2 == 0) add_star();
                    curve(stretch.length / 2, stretch.height);
                }
                return;
            case Shape::table:
                line(stretch.length / 3, -stretch.height);
                line(stretch.length / 6, 0);
                add_star();
                line(stretch.length / 6, 0);
                line(stretch.length / 3, stretch.height);
                return;
        }
    }

    Vec2 end() const { return points_.back(); }
    const std::vector<Vec2>& points() const { return points_; }
    const std::vector<Vec2>& stars() const { return stars_; }

    void line(double length, double rise) { points_.push_back(end() + Vec2{length, rise}); }

private:
    /// Eased at both ends, so that no corner kicks the wheels.
    void curve(double length, double rise) {
        const Vec2 from = end();
        const int steps = std::max(2, static_cast<int>(std::ceil(length / kStep)));
        for (int i = 1; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            points_.push_back(from + Vec2{length * t, rise * (1 - std::cos(std::numbers::pi * t)) / 2});
        }
    }

    void add_star() { stars_.push_back(end() - Vec2{0, kStarHeight}); }

    std::vector<Vec2> points_;
    std::vector<Vec2> stars_;
};

Level level_of(const Recipe& recipe) {
    Ground ground(recipe.vehicle == kSled);
    for (const Stretch& stretch : recipe.stretches) ground.add(stretch);
    ground.line(kRunIn, 0);
    const Vec2 finish = ground.end() - Vec2{0, kFinishHeight};
    ground.line(kRunOut, 0);

    Level level{.start = kStart,
                .finish = finish,
                .stars = ground.stars(),
                .vehicle = recipe.vehicle,
                .mode = LevelMode::race,
                .background = recipe.background,
                .version = "9.9"};
    const std::vector<Vec2>& points = ground.points();
    for (std::size_t i = 1; i < points.size(); ++i) {
        level.track.push_back({.start = points[i - 1], .end = points[i], .thickness = kLineThickness, .rounded = true});
    }
    return level;
}

}  // namespace

std::vector<StarterLevel> starter_set() {
    std::vector<StarterLevel> levels;
    for (const Recipe& recipe : recipes()) levels.push_back({recipe.name, level_of(recipe)});
    return levels;
}

}  // namespace kestrane::backend
