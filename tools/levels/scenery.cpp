/*
 * Draws named pictures, such as a tree or a crane, as scenery lines of a level. draw_scenery looks
 * the name up in a table and runs its drawing with a Sketch, which turns the picture's own
 * coordinates into the level's. All strokes end in Pen::scenery, so nothing here adds to the
 * track. Later strokes cover earlier ones, which several pictures rely on, so the order of the
 * calls inside a drawing matters. Colours come either from the constants or from the pen's look at
 * the moment of drawing.
 */
#include "levels/scenery.h"

#include <cmath>
#include <functional>
#include <map>

namespace kestrane::levels {
namespace {

constexpr Color kTrunk{0.45, 0.3, 0.16};
constexpr Color kSnow{0.96, 0.97, 1.0};
constexpr Color kStone{0.55, 0.55, 0.58};
constexpr Color kLava{0.95, 0.35, 0.05};
constexpr Color kSteel{0.45, 0.5, 0.55};
constexpr Color kSand{0.88, 0.76, 0.48};

// One picture being placed: base is its origin in the level and size its scale. It only refers to
// the pen, so it must not outlive it.
struct Sketch {
    Pen& pen;
    Vec2 base;
    double size;

    // Level y grows downwards, so up is subtracted. With base (100, 200) and size 2, p(10, 30) is
    // (120, 140).
    Vec2 p(double x, double up) const { return {base.x + x * size, base.y - up * size}; }
    // Strokes shrink with the picture only down to 0.6, so that small ones stay visible: thickness
    // 10 at size 0.5 gives 6, not 5. Drawings that call outline multiply by size themselves and
    // have no such floor.
    void line(double x1, double y1, double x2, double y2, Color color, double thickness = 4) const {
        pen.scenery(p(x1, y1), p(x2, y2), color, thickness * std::max(0.6, size));
    }
    /// A ring of `sides` lines around (x, up).
    void ring(double x, double up, double radius, Color color, double thickness = 4, int sides = 10) const {
        // The last side ends at a full turn, where the first began, so the ring closes.
        for (int i = 0; i < sides; ++i) {
            const double a = 2 * std::numbers::pi * i / sides, b = 2 * std::numbers::pi * (i + 1) / sides;
            line(x + radius * std::cos(a), up + radius * std::sin(a), x + radius * std::cos(b),
                 up + radius * std::sin(b), color, thickness);
        }
    }
    /// A filled disc: a ring whose stroke reaches from its centre to the rim, so that no hole shows in the middle.
    void blob(double x, double up, double radius, Color color) const { ring(x, up, radius * 0.5, color, radius, 8); }
};

using Drawing = std::function<void(const Sketch&)>;

// Built on the first call and kept for the rest of the program. The keys are views of string
// literals, which live as long. A new entry is at once known to both is_scenery and draw_scenery.
const std::map<std::string_view, Drawing>& drawings() {
    static const std::map<std::string_view, Drawing> table{
        {"tree",
         [](const Sketch& s) {
             s.line(0, 0, 0, 70, kTrunk, 10);
             // Radius 38 means a ring of radius 19 with a stroke 38 thick, which covers everything
             // from 0 to 38. The crown comes after the trunk so that it hides the trunk's top.
             s.blob(0, 95, 38, s.pen.look().paint);
             s.blob(-22, 78, 24, s.pen.look().paint);
             s.blob(22, 80, 24, s.pen.look().paint);
         }},
        {"pine",
         [](const Sketch& s) {
             s.line(0, 0, 0, 40, kTrunk, 8);
             for (int i = 0; i < 3; ++i) {
                 // The tiers stand at 30, 62 and 94 with half-widths 40, 30 and 20. Each is 45
                 // high but only 32 above the last, so they overlap and leave no gap.
                 const double y = 30 + 32 * i, w = 40 - 10 * i;
                 s.line(-w, y, 0, y + 45, s.pen.look().paint, 9);
                 s.line(0, y + 45, w, y, s.pen.look().paint, 9);
                 s.line(-w, y, w, y, s.pen.look().paint, 9);
             }
         }},
        {"palm",
         [](const Sketch& s) {
             s.line(0, 0, 8, 60, kTrunk, 9);
             s.line(8, 60, 14, 120, kTrunk, 8);
             // The leaves start at the trunk's top; the outer tips end at 100 and the inner ones
             // at 97.5.
             for (const double dx : {-50.0, -25.0, 25.0, 50.0})
                 s.line(14, 120, 14 + dx, 95 + std::abs(dx) * 0.1, s.pen.look().paint, 7);
         }},
        {"cactus",
         [](const Sketch& s) {
             const Color green{0.3, 0.55, 0.25};
             s.line(0, 0, 0, 90, green, 14);
             // Each arm starts at the height where its crosspiece meets the trunk, 40 on the left
             // and 50 on the right.
             s.line(-25, 40, -25, 65, green, 10);
             s.line(-25, 40, 0, 40, green, 10);
             s.line(22, 50, 22, 78, green, 10);
             s.line(22, 50, 0, 50, green, 10);
         }},
        {"bush",
         [](const Sketch& s) { s.blob(-14, 14, 18, s.pen.look().paint), s.blob(12, 16, 20, s.pen.look().paint); }},
        {"flower",
         [](const Sketch& s) {
             s.line(0, 0, 0, 26, Color{0.3, 0.6, 0.25}, 3);
             // The bloom reaches from 22 to 38 and so covers the stem's end at 26.
             s.blob(0, 30, 8, s.pen.look().accent);
         }},
        {"boulder",
         [](const Sketch& s) {
             // The points go through p already, but outline passes the thickness on unscaled,
             // hence the factor here.
             s.pen.outline({s.p(-40, 0), s.p(-30, 30), s.p(0, 44), s.p(30, 28), s.p(42, 0)}, kStone, 8 * s.size, true);
         }},
        {"house",
         [](const Sketch& s) {
             const Color wall = s.pen.look().paint, roof = s.pen.look().accent;
             s.pen.outline({s.p(-50, 0), s.p(-50, 70), s.p(50, 70), s.p(50, 0)}, wall, 6 * s.size, true);
             // The eaves reach 12 beyond the walls and start 4 below their top, so roof and wall
             // overlap. Left open, as is the door, whose foot is the ground.
             s.pen.outline({s.p(-62, 66), s.p(0, 115), s.p(62, 66)}, roof, 8 * s.size);
             s.pen.outline({s.p(-12, 0), s.p(-12, 40), s.p(12, 40), s.p(12, 0)}, roof, 4 * s.size);
         }},
        {"fence",
         [](const Sketch& s) {
             // Posts stand at 0, 30, 60, 90 and 120, the length of the rails. The base is the left
             // end, not the middle.
             for (int i = 0; i < 5; ++i) s.line(i * 30, 0, i * 30, 40, s.pen.look().accent, 5);
             s.line(0, 30, 120, 30, s.pen.look().accent, 4);
             s.line(0, 14, 120, 14, s.pen.look().accent, 4);
         }},
        {"sign",
         [](const Sketch& s) {
             s.line(0, 0, 0, 60, kTrunk, 6);
             s.pen.outline({s.p(-10, 50), s.p(30, 50), s.p(40, 60), s.p(30, 70), s.p(-10, 70)}, s.pen.look().accent, 5,
                           true);
         }},
        {"lamp",
         [](const Sketch& s) {
             s.line(0, 0, 0, 110, kSteel, 5);
             s.line(0, 110, 22, 104, kSteel, 5);
             // The light spans 91 to 105 in height, so it touches the arm's end at 104.
             s.blob(22, 98, 7, Color{1, 0.9, 0.4});
         }},
        {"cloud",
         [](const Sketch& s) {
             const Color white = Color{1, 1, 1};
             s.blob(-40, 10, 26, white), s.blob(0, 22, 34, white), s.blob(42, 8, 24, white);
         }},
        {"sun",
         [](const Sketch& s) {
             const Color yellow{1, 0.85, 0.2};
             constexpr int kRays = 8;
             for (int i = 0; i < kRays; ++i) {
                 // The half step puts the first ray at 22.5 degrees, so that none is level or
                 // upright.
                 const double a = 2 * std::numbers::pi * (i + 0.5) / kRays;
                 s.line(50 * std::cos(a), 50 * std::sin(a), 66 * std::cos(a), 66 * std::sin(a), yellow, 7);
             }
             s.blob(0, 0, 38, yellow);
         }},
        {"moon",
         [](const Sketch& s) {
             // A crescent: the full moon, partly hidden by a disc of the sky's own colour.
             s.blob(0, 0, 36, Color{0.95, 0.95, 0.8});
             // Works only on top of the full disc, and takes the sky's colour as it is now: a
             // later change of the look leaves a visible patch. The shift to the upper right
             // leaves the crescent at the lower left.
             s.blob(16, 10, 30, s.pen.look().sky);
         }},
        {"mountain",
         [](const Sketch& s) {
             s.pen.outline({s.p(-260, 0), s.p(-60, 260), s.p(0, 300), s.p(70, 240), s.p(280, 0)}, s.pen.look().paint,
                           10 * s.size);
             // Follows the peak just drawn, its ends close to the slopes, and has to come second
             // to show as snow.
             s.pen.outline({s.p(-90, 225), s.p(0, 300), s.p(85, 228)}, kSnow, 10 * s.size);
         }},
        {"pyramid",
         [](const Sketch& s) {
             for (int i = 0; i < 6; ++i) {
                 // Half-width and height add up to 240, as on the slanted edges, so each course
                 // ends on them: the third is at 80 and reaches 160 to either side.
                 const double y = i * 40, w = 240 - i * 40;
                 s.line(-w, y, w, y, kSand, 10);
             }
             s.pen.outline({s.p(-240, 0), s.p(0, 240), s.p(240, 0)}, Color{0.75, 0.6, 0.3}, 10 * s.size);
         }},
        {"volcano",
         [](const Sketch& s) {
             const Color slope{0.35, 0.25, 0.2};
             s.pen.outline({s.p(-300, 0), s.p(-60, 260), s.p(60, 260), s.p(300, 0)}, slope, 14 * s.size);
             s.line(-50, 262, 50, 262, kLava, 10);
             // One offset sets both place and height: the puffs land at (-60, 360), (0, 320) and
             // (52.5, 355).
             for (const double dx : {-40.0, 0.0, 35.0}) s.blob(dx * 1.5, 320 + std::abs(dx), 22, Color::grey(0.45));
             s.line(-30, 255, -90, 150, kLava, 8), s.line(25, 255, 70, 120, kLava, 8);
         }},
        {"ship",
         [](const Sketch& s) {
             const Color hull{0.5, 0.28, 0.15};
             s.pen.outline({s.p(-160, 60), s.p(-120, 0), s.p(130, 0), s.p(175, 60)}, hull, 12 * s.size, true);
             // The masts start at 60, the height of the deck, while the base lies at the keel.
             s.line(-10, 60, -10, 260, kTrunk, 8), s.line(80, 60, 80, 200, kTrunk, 7);
             s.pen.outline({s.p(-8, 250), s.p(70, 150), s.p(-8, 100)}, kSnow, 6 * s.size, true);
             s.pen.outline({s.p(-12, 240), s.p(-110, 120), s.p(-12, 90)}, kSnow, 6 * s.size, true);
         }},
        {"ufo",
         [](const Sketch& s) {
             s.pen.outline({s.p(-90, 0), s.p(-40, 24), s.p(40, 24), s.p(90, 0), s.p(40, -18), s.p(-40, -18)}, kSteel,
                           9 * s.size, true);
             s.ring(0, 36, 26, Color{0.5, 0.9, 0.9}, 6, 10);
             for (const double dx : {-50.0, 0.0, 50.0}) s.blob(dx, -4, 6, Color{1, 0.9, 0.2});
             // The beam runs down to 160 below the base, so the base belongs well above the
             // ground.
             s.line(-30, -20, -70, -160, Color{0.7, 1, 0.6, 0.5}, 6),
                 s.line(30, -20, 70, -160, Color{0.7, 1, 0.6, 0.5}, 6);
         }},
        {"snowman",
         [](const Sketch& s) {
             // The balls overlap slightly, spanning -2 to 46, 43 to 77 and 76 to 100. The hat's
             // brim lies at 100, on top of the head.
             s.blob(0, 22, 24, kSnow), s.blob(0, 60, 17, kSnow), s.blob(0, 88, 12, kSnow);
             s.line(-8, 100, 8, 100, Color::grey(0.1), 5), s.line(0, 88, 14, 86, kLava, 4);
         }},
        {"iceberg",
         [](const Sketch& s) {
             s.pen.outline({s.p(-120, 0), s.p(-70, 90), s.p(-20, 70), s.p(20, 150), s.p(80, 60), s.p(130, 0)},
                           Color{0.8, 0.92, 1}, 10 * s.size);
         }},
        {"crystal",
         [](const Sketch& s) {
             const Color ice{0.6, 0.85, 1};
             s.pen.outline({s.p(-16, 0), s.p(-20, 50), s.p(0, 80), s.p(20, 50), s.p(16, 0)}, ice, 6 * s.size, true);
             s.pen.outline({s.p(14, 0), s.p(34, 36), s.p(44, 30), s.p(30, 0)}, ice, 5 * s.size, true);
         }},
        {"stalactite",
         [](const Sketch& s) {
             // Hangs from its base, with the tip 70 below, so the base belongs on a ceiling.
             s.pen.outline({s.p(-20, 0), s.p(0, -70), s.p(20, 0)}, kStone, 6 * s.size, true);
         }},
        {"girder",
         [](const Sketch& s) {
             const Color steel{0.85, 0.55, 0.1};
             s.line(-30, 0, -30, 200, steel, 7), s.line(30, 0, 30, 200, steel, 7);
             // Five braces, each rising 40 from left to right, fill the full 200 of the posts.
             for (int i = 0; i < 5; ++i) s.line(-30, i * 40, 30, i * 40 + 40, steel, 4);
         }},
        {"crane",
         [](const Sketch& s) {
             const Color steel{0.95, 0.7, 0.1};
             s.line(0, 0, 0, 320, steel, 10), s.line(-80, 320, 240, 320, steel, 8);
             // The two stays meet at 360, 40 above the mast's top, and hold the ends of the jib at
             // -80 and 240.
             s.line(0, 360, -80, 320, steel, 4), s.line(0, 360, 240, 320, steel, 4);
             s.line(200, 320, 200, 200, Color::grey(0.2), 3);
         }},
        {"tower",
         [](const Sketch& s) {
             s.pen.outline({s.p(-40, 0), s.p(-30, 260), s.p(30, 260), s.p(40, 0)}, kStone, 8 * s.size, true);
             // The outer battlements stand at -30 and 30, in line with the corners of the top.
             for (const double dx : {-30.0, -10.0, 10.0, 30.0}) s.line(dx, 260, dx, 285, kStone, 8);
         }},
        {"bones",
         [](const Sketch& s) {
             const Color bone{0.93, 0.9, 0.8};
             s.line(-40, 60, 40, 70, bone, 8);
             // The ribs start 2 higher each time to keep up with the rising spine, and all end at
             // 20.
             for (int i = 0; i < 4; ++i) s.line(-30 + i * 20, 62 + i * 2, -34 + i * 20, 20, bone, 5);
             s.line(40, 70, 70, 90, bone, 7), s.blob(78, 96, 14, bone);
         }},
        {"dino",
         [](const Sketch& s) {
             const Color skin = s.pen.look().paint;
             // Body, neck and tail share their end points, so the joints stay closed; the head
             // covers the neck's end.
             s.line(-90, 70, 40, 90, skin, 26), s.line(40, 90, 80, 160, skin, 16), s.blob(92, 166, 18, skin);
             s.line(-90, 70, -150, 40, skin, 10), s.line(-40, 70, -40, 0, skin, 14), s.line(20, 80, 20, 0, skin, 14);
         }},
        {"cat",
         [](const Sketch& s) {
             const Color fur = s.pen.look().accent;
             s.blob(0, 24, 24, fur), s.blob(22, 52, 16, fur);
             // The ears start inside the head's disc, so no gap shows between them.
             s.line(12, 62, 14, 78, fur, 6), s.line(30, 62, 32, 78, fur, 6);
             s.line(-22, 20, -40, 60, fur, 6);
         }},
        {"leaf",
         [](const Sketch& s) {
             const Color leaf = s.pen.look().paint;
             s.pen.outline({s.p(0, 0), s.p(-30, 40), s.p(0, 90), s.p(30, 40)}, leaf, 6 * s.size, true);
             s.line(0, 0, 0, 85, leaf, 3);
         }},
        {"thorn",
         [](const Sketch& s) {
             const Color spike = s.pen.look().accent;
             // The spikes are 24 wide and 24 apart, so their feet meet, from -40 to 56.
             for (int i = 0; i < 4; ++i)
                 s.pen.outline({s.p(-40 + i * 24, 0), s.p(-28 + i * 24, 46), s.p(-16 + i * 24, 0)}, spike, 5 * s.size);
         }},
        {"wave",
         [](const Sketch& s) {
             const Color water{0.25, 0.5, 0.85};
             // Each crest is 40 wide and starts where the last ended, from -120 to 120 around the
             // base.
             for (int i = 0; i < 6; ++i)
                 s.line(i * 40 - 120, 0, i * 40 - 100, 12, water, 6),
                     s.line(i * 40 - 100, 12, i * 40 - 80, 0, water, 6);
         }},
        {"twinkle",
         [](const Sketch& s) {
             const Color light{1, 1, 0.85};
             // Centred on the base, unlike the pictures that stand on it.
             s.line(-8, 0, 8, 0, light, 3), s.line(0, -8, 0, 8, light, 3);
         }},
        {"skull",
         [](const Sketch& s) {
             const Color bone{0.93, 0.9, 0.8};
             s.blob(0, 30, 22, bone);
             // The eyes have to follow the bone, which would otherwise cover them.
             s.blob(-8, 32, 5, Color::grey(0.1)), s.blob(8, 32, 5, Color::grey(0.1));
         }},
    };
    return table;
}

}  // namespace

// Lets a caller test a name without a pen. The match is exact, so case counts.
bool is_scenery(std::string_view kind) {
    return drawings().contains(kind);
}

// An unknown name draws nothing and returns false, which leaves the error to the caller.
bool draw_scenery(Pen& pen, std::string_view kind, Vec2 base, double size) {
    const auto found = drawings().find(kind);
    if (found == drawings().end()) return false;
    found->second(Sketch{pen, base, size});
    return true;
}

}  // namespace kestrane::levels
