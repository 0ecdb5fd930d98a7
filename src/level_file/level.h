// What a level file holds: a track, or an object stamp, as plain data. See docs/level-file.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace kestrane {

/// Which blocks a file has. The text does not say; the folder that it comes from does.
enum class LevelForm {
    level,   ///< drawn, published and downloaded levels
    career,  ///< the built-in levels: a level with medal thresholds
    object,  ///< object stamps: an anchor, and neither start nor finish
};

/// The values are those of the file.
enum class LevelMode { race = 0, trick = 1, no_vehicle = 2 };

/// What a way marker does to the objects that touch it. The values are those of the file.
enum class WayType { go = 0, stop = 1, back = 2 };

inline constexpr int kLastVehicle = 9;
inline constexpr int kShortestCountdown = 3;  // seconds
inline constexpr int kLongestCountdown = 999;
inline constexpr double kDefaultLineThickness = 5;
inline constexpr Color kDefaultTrackColor = kBlack;
inline constexpr Color kDefaultSceneryColor = Color::grey(0.666);

/// Seconds on a race level, points on a trick level.
struct Thresholds {
    double gold = 0, silver = 0, bronze = 0;

    friend bool operator==(const Thresholds&, const Thresholds&) = default;
};

struct LevelLine {
    Vec2 start, end;
    std::optional<Color> color;
    double thickness = kDefaultLineThickness;  ///< as stored: a hand-edited file may say 0 or less
    bool rounded = false;

    friend bool operator==(const LevelLine&, const LevelLine&) = default;
};

/// The place of an item that can be turned.
struct Placement {
    Vec2 position;
    double rotation = 0;

    friend bool operator==(const Placement&, const Placement&) = default;
};

struct LevelPortal {
    Placement entry, exit;
    bool small = false;

    friend bool operator==(const LevelPortal&, const LevelPortal&) = default;
};

struct LevelWay {
    Vec2 position;
    double rotation = 0;
    WayType type = WayType::go;

    friend bool operator==(const LevelWay&, const LevelWay&) = default;
};

/// Where the editor was looking.
struct LevelView {
    Vec2 origin;      ///< the screen position of the world's origin
    Vec2 zoom{1, 1};  ///< above 0

    friend bool operator==(const LevelView&, const LevelView&) = default;
};

/// A value that the file lacks, or that is out of its range, is empty: editor and ride have different defaults.
/// Every number is finite.
struct Level {
    std::optional<Thresholds> thresholds;  ///< career form only
    std::optional<Vec2> anchor;            ///< object form only
    std::optional<Vec2> start, finish;     ///< not in object form
    std::optional<LevelView> view;

    std::vector<LevelLine> track, scenery;
    std::vector<Vec2> low_gravity, normal_gravity, bombs, stars, checkpoints;
    std::vector<Placement> boosts, gravity_changers, saws, mines;
    std::vector<LevelPortal> portals;
    std::vector<LevelWay> ways;

    std::optional<int> vehicle;  ///< 1 to 9, or 0 in old files
    std::optional<LevelMode> mode;
    std::optional<int> countdown;  ///< seconds, 3 to 999; stored in every mode
    std::optional<Color> background;
    std::string version;  ///< of the game that wrote the file

    friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace kestrane
