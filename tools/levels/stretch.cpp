#include "levels/stretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>

#include "ride/simulation/ground.h"

namespace kestrane::levels {
namespace {

/// Points between the samples taken along a line, and the width of a column of the window.
constexpr double kSample = 10;
/// Of the window's columns, the share that must hold some track for the picture to show a road and not a void.
constexpr double kEnoughLine = 0.25;
/// Window positions tried: a step of this share of its width along the track, and of its height up and down.
constexpr double kStepAcross = 1.0 / 16, kStepDown = 1.0 / 12;
/// Where the track sits best: a little below the middle, as the ride shows it under the rider.
constexpr double kTrackHeight = 0.6;
/// Of the window's height, how far above its middle the rider's torso may ride: halfway down, as the camera keeps
/// him, or higher, so that the ground under him and the slopes below it are in view.
constexpr std::array kRiderAboveMiddle{0.0, 0.08, 0.16};

/// What each thing in view adds to a window's score.
constexpr double kHazardWeight = 1, kObjectWeight = 0.5, kFlagWeight = 0.5, kShapeWeight = 1, kSceneryWeight = 1,
                 kBendWeight = 0.25, kAirWeight = 2, kLineWeight = 0.5, kOffCentreWeight = 0.5, kCurlWeight = 4,
                 kFramedWeight = 2, kDropWeight = 1;
/// A drop is as far down, or a wall as far up, as this share of the window's height, within this share of its width.
constexpr double kDropDepth = 0.5, kDropReach = 0.25;
/// A track that turns one way through more than a half turn within the view curls over, as a loop does; by a further
/// quarter turn it is wholly a loop. Joints this share of the window's height beyond its edges still count, so that
/// a loop a little taller than the view is seen as one.
constexpr double kCurling = std::numbers::pi, kCurlingMore = std::numbers::pi / 2, kCurlReach = 0.2;
/// Of the window's height, the margin that the rider's line keeps from its top and bottom edges to count as framed.
constexpr double kFrameMargin = 0.05;
/// Points that a rider's torso is higher above the nearest track than when he rides on it, once he is in the air.
constexpr double kAirborne = 50;
/// Points beyond which nothing is near.
constexpr double kFarAway = 1000;
/// Points from an object's middle to its edge, about.
constexpr double kObjectReach = 20;
/// Of the window's width, how much scenery wholly in view is worth a whole point: a big tree, a house, a pyramid.
constexpr double kSceneryShare = 0.8;

struct Weighted {
    Vec2 at;
    double weight = 1;
};

Vec2 place_of(Vec2 point) {
    return point;
}
Vec2 place_of(const Weighted& thing) {
    return thing.at;
}

/// A joint of the track and the signed turn there; at a break in the track, nothing carries over.
struct Turn {
    Vec2 at;
    double turn = 0;
    bool joined = true;
};

/// How far the ground under the rider drops or climbs from a place of his path to a later one near it, and which.
struct Step {
    std::size_t to = 0;
    double height = 0;
};

struct Features {
    std::vector<Vec2> track;        ///< samples along the lines, sorted by x
    std::vector<Vec2> ridden;       ///< those between the start and the finish, without the walls that close the ends
    std::vector<Weighted> scenery;  ///< the middle of every scenery line, weighted by half its size
    std::vector<Weighted> things;   ///< objects and flags
    std::vector<Weighted> bends;    ///< joints of the track, weighted by how far it turns there
    std::vector<Turn> turns;        ///< joints of the track in its order
    std::span<const Vec2> path;     ///< of a rider, in riding order
    std::vector<bool> flying;       ///< for each place of the path, whether he is in the air there
    double riding = 0;              ///< how far above the track he rides, where he stands at the start
    std::vector<std::optional<double>> ground;  ///< for each place of the path, the height of the track below it
    std::vector<Step> steps;                    ///< for each place of the path, the steepest step that he takes on
};

void sample(const LevelLine& line, std::vector<Vec2>& into) {
    const int steps = std::max(1, static_cast<int>(std::ceil(distance(line.start, line.end) / kSample)));
    for (int i = 0; i <= steps; ++i) into.push_back(lerp(line.start, line.end, static_cast<double>(i) / steps));
}

/// The signed turn from one line's direction to the next's.
double turn_between(const LevelLine& a, const LevelLine& b) {
    const Vec2 one = a.end - a.start, other = b.end - b.start;
    return std::atan2(one.x * other.y - one.y * other.x, one.x * other.x + one.y * other.y);
}

Features features_of(const Level& level) {
    Features found;
    const double from = level.start.value_or(Vec2{-1e18, 0}).x, to = level.finish.value_or(Vec2{1e18, 0}).x;
    const auto ridden = [&](Vec2 p) { return p.x > std::min(from, to) && p.x < std::max(from, to); };
    const LevelLine* previous = nullptr;
    for (const LevelLine& line : level.track) {
        if (!ride::is_usable(line)) continue;
        sample(line, found.track);
        if (previous && distance(previous->end, line.start) < 1) {
            const double turn = turn_between(*previous, line);
            if (ridden(line.start)) found.bends.push_back({line.start, std::min(std::abs(turn), std::numbers::pi / 2)});
            found.turns.push_back({line.start, turn});
        } else {
            found.turns.push_back({line.start, 0, false});
        }
        previous = &line;
    }
    std::ranges::copy_if(found.track, std::back_inserter(found.ridden), ridden);
    for (const LevelLine& line : level.scenery) {
        if (!ride::fits_the_world(line)) continue;
        const Box box = Box::between(line.start, line.end);
        found.scenery.push_back({box.centre(), std::max(box.width(), box.height()) / 2});
    }

    const auto add = [&found](Vec2 at, double weight) { found.things.push_back({at, weight}); };
    for (const Vec2 bomb : level.bombs) add(bomb, kHazardWeight);
    for (const auto* hazards : {&level.saws, &level.mines}) {
        for (const Placement& hazard : *hazards) add(hazard.position, kHazardWeight);
    }
    for (const auto* points : {&level.low_gravity, &level.normal_gravity, &level.stars, &level.checkpoints}) {
        for (const Vec2 point : *points) add(point, kObjectWeight);
    }
    for (const auto* placements : {&level.boosts, &level.gravity_changers}) {
        for (const Placement& placement : *placements) add(placement.position, kObjectWeight);
    }
    for (const LevelPortal& portal : level.portals) {
        add(portal.entry.position, kObjectWeight);
        add(portal.exit.position, kObjectWeight);
    }
    for (const auto& flag : {level.start, level.finish}) {
        if (flag) add(*flag, kFlagWeight);
    }
    const auto by_x = [](const auto& a, const auto& b) { return place_of(a).x < place_of(b).x; };
    for (auto* samples : {&found.track, &found.ridden}) std::ranges::sort(*samples, by_x);
    for (auto* weighted : {&found.scenery, &found.things, &found.bends}) std::ranges::sort(*weighted, by_x);
    return found;
}

/// The items whose x lies within the window's, of a list sorted by x.
template <class Item>
std::span<const Item> across(const std::vector<Item>& items, const Box& window) {
    const auto x_of = [](const Item& item) { return place_of(item).x; };
    const auto first = std::ranges::lower_bound(items, window.left, {}, x_of);
    const auto last = std::ranges::upper_bound(items, window.right, {}, x_of);
    return {first, last};
}

/// The share of the window's columns that hold a sample, and those samples' mean height.
struct Coverage {
    double share = 0, mean_y = 0;
};

Coverage coverage(std::span<const Vec2> samples, const Box& window) {
    const int columns = std::max(1, static_cast<int>(window.width() / kSample));
    std::vector<bool> filled(columns);
    double sum = 0;
    int count = 0;
    for (const Vec2 p : samples) {
        if (p.y < window.top || p.y > window.bottom) continue;
        filled[std::clamp(static_cast<int>((p.x - window.left) / kSample), 0, columns - 1)] = true;
        sum += p.y, ++count;
    }
    const auto share = static_cast<double>(std::ranges::count(filled, true)) / columns;
    return {share, count ? sum / count : window.centre().y};
}

/// How far up and down the rider goes within the window, in window heights: his climbs, drops and jumps.
double rise_and_fall(std::span<const Vec2> path, const Box& window) {
    double travel = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (window.contains(path[i - 1]) && window.contains(path[i])) travel += std::abs(path[i].y - path[i - 1].y);
    }
    return travel / window.height();
}

/// The share of the rider's places in the window where he flies, when he takes off in view: jumps and drops are what
/// many levels are about, but a flight whose take-off is out of view shows only the ground that he lands on.
double air_time(const Features& features, const Box& window) {
    int inside = 0, flying = 0;
    bool takes_off = false;
    for (std::size_t i = 0; i < features.path.size(); ++i) {
        if (!window.contains(features.path[i])) continue;
        ++inside;
        flying += features.flying[i] ? 1 : 0;
        takes_off = takes_off || (i > 0 && features.flying[i] && !features.flying[i - 1]);
    }
    return takes_off ? static_cast<double>(flying) / inside : 0;
}

/// From the rider to the nearest track, as far as `reach`.
double clearance(const Features& features, Vec2 rider, double reach) {
    double nearest = reach;
    for (const Vec2 p : across(features.track, Box::around(rider, Vec2{2, 2} * reach))) {
        nearest = std::min(nearest, distance(p, rider));
    }
    return nearest;
}

/// Higher above the track than at the start, where he stands on it, by more than a bump throws him.
std::vector<bool> flying_along(const Features& features) {
    std::vector<bool> flying;
    for (const Vec2 rider : features.path) {
        flying.push_back(clearance(features, rider, features.riding + kAirborne) >= features.riding + kAirborne);
    }
    return flying;
}

double in_view(std::span<const Weighted> items, const Box& within) {
    double sum = 0;
    for (const Weighted& item : items) sum += within.contains(item.at) ? item.weight : 0;
    return sum;
}

/// How much the ground climbs, falls and bends in view: along the rider's path, or else along the whole track.
double shape_in_view(const Features& features, const Box& window) {
    double top = window.bottom, bottom = window.top;
    for (const Vec2 p : across(features.ridden, window)) {
        if (window.contains(p)) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const double climb =
        features.path.empty() ? (bottom - top) / window.height() : rise_and_fall(features.path, window);
    const double turning = in_view(across(features.bends, window), window);
    return std::clamp(climb, 0.0, 1.0) + kBendWeight * std::min(1.0, turning / std::numbers::pi);
}

/// The most that a joined run of track turns one way, between two of its joints in or near the view, by the share of
/// that run in view. A wave or a pit turns back as much as it turns, but a loop keeps turning, round and over: what
/// a picture of it must show, as whole as it can.
double curl_in_view(const Features& features, const Box& window) {
    const Box near = window.grown(window.height() * kCurlReach);
    double sum = 0, low = 0, high = 0, most = 0, shown = 0;
    int joints = 0, seen = 0;
    for (const Turn& joint : features.turns) {
        if (!joint.joined || !near.contains(joint.at)) {
            sum = low = high = 0, joints = seen = 0;
            continue;
        }
        sum += joint.turn, ++joints, seen += window.contains(joint.at) ? 1 : 0;
        low = std::min(low, sum), high = std::max(high, sum);
        if (high - low > most) most = high - low, shown = static_cast<double>(seen) / joints;
    }
    return std::clamp((most - kCurling) / kCurlingMore, 0.0, 1.0) * shown;
}

/// From each of the rider's places, the greatest height that the ground under him drops or climbs within `reach`
/// ahead. Over a void deeper than `depth` there is no ground to show, and no step.
std::vector<Step> steps_along(const Features& features, double reach, double depth) {
    const std::span<const Vec2> path = features.path;
    const auto ground = [&](std::size_t i) {
        const std::optional<double> below = features.ground[i];
        return below && *below - path[i].y <= depth ? below : std::nullopt;
    };
    std::vector<Step> steps(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        steps[i].to = i;
        const std::optional<double> from = ground(i);
        for (std::size_t j = i + 1; from && j < path.size() && std::abs(path[j].x - path[i].x) <= reach; ++j) {
            const std::optional<double> to = ground(j);
            if (to && std::abs(*to - *from) > steps[i].height) steps[i] = {j, std::abs(*to - *from)};
        }
    }
    return steps;
}

/// The greatest drop or wall that the rider takes with its top and bottom in view, as a share of a big one: a pit's
/// edge, a ledge, a cliff shows what a level is about where a long slope shows only that it goes down.
double drop_in_view(const Features& features, const Box& window) {
    double most = 0;
    for (std::size_t i = 0; i < features.path.size(); ++i) {
        const Step step = features.steps[i];
        if (window.contains(features.path[i]) && window.contains(features.path[step.to])) {
            most = std::max(most, step.height);
        }
    }
    return std::min(1.0, most / (window.height() * kDropDepth));
}

/// The height of the first track straight below each of the rider's places, where there is any: in the air, that of
/// the ground that he flies over.
std::vector<std::optional<double>> ground_below(const Features& features) {
    std::vector<std::optional<double>> ground;
    for (const Vec2 rider : features.path) {
        std::optional<double> below;
        for (const Vec2 p : across(features.track, {rider.x - kSample, rider.y, rider.x + kSample, rider.y})) {
            if (p.y > rider.y && (!below || p.y < *below)) below = p.y;
        }
        ground.push_back(below);
    }
    return ground;
}

/// The ground below the rider's `i`th place; below a void deeper than `depth`, where he flies over nothing that a
/// picture could show, his own place.
double ground_under(const Features& features, std::size_t i, double depth) {
    const Vec2 rider = features.path[i];
    const std::optional<double> ground = features.ground[i];
    return ground && *ground - rider.y <= depth ? *ground : rider.y;
}

/// The share of the rider's places in the window's columns that stand inside its rows, clear of their edges, with
/// the ground below them: a picture that cuts off the road it shows, above or below, shows it badly.
double framed(const Features& features, const Box& window) {
    const Box rows = window.grown(-window.height() * kFrameMargin);
    int across = 0, inside = 0;
    for (std::size_t i = 0; i < features.path.size(); ++i) {
        const Vec2 rider = features.path[i];
        if (rider.x < window.left || rider.x > window.right) continue;
        ++across;
        inside += rows.contains(rider) && rows.contains({rider.x, ground_under(features, i, window.height())}) ? 1 : 0;
    }
    return across ? static_cast<double>(inside) / across : 1;
}

/// The scenery wholly in view, as a share of what makes a picture worth seeing.
double scenery_in_view(const Features& features, const Box& window) {
    double scenery = 0;
    for (const Weighted& line : across(features.scenery, window)) {
        // A line that the edge cuts shows little of the picture that it belongs to.
        const Box reach = Box::around(line.at, Vec2{line.weight, line.weight} * 2);
        scenery +=
            window.contains({reach.left, reach.top}) && window.contains({reach.right, reach.bottom}) ? line.weight : 0;
    }
    return std::min(1.0, scenery / (window.width() * kSceneryShare));
}

double score(const Features& features, const Box& window) {
    const Coverage line = coverage(across(features.track, window), window);
    if (line.share < kEnoughLine) return line.share - 1;
    // An object that the edge cuts in half is hardly seen.
    const double things = in_view(across(features.things, window), window.grown(-kObjectReach));
    const double shape = shape_in_view(features, window), scenery = scenery_in_view(features, window);
    const double off_centre = std::abs(line.mean_y - (window.top + window.height() * kTrackHeight)) / window.height();
    return things + kShapeWeight * shape + kAirWeight * air_time(features, window) + kSceneryWeight * scenery +
           kLineWeight * line.share - kOffCentreWeight * off_centre + kCurlWeight * curl_in_view(features, window) +
           kFramedWeight * framed(features, window) + kDropWeight * drop_in_view(features, window);
}

Box extent(const Features& features) {
    Box box = Box::between(features.track.front(), features.track.back());
    for (const Vec2 p : features.track) box = box.joined(Box::between(p, p));
    return box;
}

/// Where the rider rides between `left` and `right`, on average, leaving out his jumps: in the air the camera
/// would follow him up and down, but a picture shows best the ground under the whole stretch.
std::optional<double> ground_level(const Features& features, double left, double right) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < features.path.size(); ++i) {
        const Vec2 rider = features.path[i];
        if (rider.x < left || rider.x > right || features.flying[i]) continue;
        sum += rider.y, ++count;
    }
    return count ? std::optional(sum / count) : std::nullopt;
}

/// The middle height of the rider's line across a window of `size` from `left`, from above his highest place to the
/// ground under his lowest: a window there frames a climb, a descent or a loop whole, where one at his mean height cuts
/// it off.
std::optional<double> line_middle(const Features& features, Vec2 size, double left) {
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (std::size_t i = 0; i < features.path.size(); ++i) {
        const Vec2 rider = features.path[i];
        if (rider.x < left || rider.x > left + size.x) continue;
        // Room above him as much as below: round a loop the track over his head is what shows.
        top = std::min(top, rider.y - features.riding), bottom = std::max(bottom, ground_under(features, i, size.y));
    }
    return top <= bottom ? std::optional((top + bottom) / 2) : std::nullopt;
}

/// Every place along the track and up and down it.
std::vector<Box> windows_along(const Features& features, Vec2 size) {
    const Box whole = extent(features);
    // A level narrower or lower than the window stands in its middle.
    const double first_left = std::min(whole.left, whole.centre().x - size.x / 2);
    const double last_left = std::max(whole.right - size.x, first_left);
    const double first_top = std::min(whole.top - size.y * (1 - kTrackHeight), whole.centre().y - size.y / 2);
    const double last_top = std::max(whole.bottom - size.y * kTrackHeight, first_top);
    std::vector<Box> windows;
    for (double left = first_left; left <= last_left + 1e-6; left += size.x * kStepAcross) {
        for (double top = first_top; top <= last_top + 1e-6; top += size.y * kStepDown) {
            windows.push_back({left, top, left + size.x, top + size.y});
        }
    }
    return windows;
}

}  // namespace

Box telling_window(const Level& level, Vec2 size, std::span<const Vec2> path) {
    Features features = features_of(level);
    features.path = path;
    if (!path.empty()) features.riding = clearance(features, path.front(), kFarAway);
    features.flying = flying_along(features);
    features.ground = ground_below(features);
    features.steps = steps_along(features, size.x * kDropReach, size.y);
    if (features.track.empty()) return Box::around(path.empty() ? level.start.value_or(Vec2{}) : path.front(), size);
    std::vector<Box> windows;
    for (const Vec2 rider : path) {
        const double left = rider.x - size.x * kRiderAcross;
        const double middle = ground_level(features, left, left + size.x).value_or(rider.y);
        for (const double above : kRiderAboveMiddle) {
            windows.push_back(Box::around({left + size.x / 2, middle + size.y * above}, size));
        }
        if (const auto framing = line_middle(features, size, left)) {
            windows.push_back(Box::around({left + size.x / 2, *framing}, size));
        }
    }
    if (windows.empty()) windows = windows_along(features, size);
    Box best = windows.front();
    double best_score = -2;
    for (const Box& window : windows) {
        if (const double value = score(features, window); value > best_score) best_score = value, best = window;
    }
    return best;
}

}  // namespace kestrane::levels
