/*
 * Turns a level into the bytes of a small PPM picture. draw_thumbnail fits the stretch between
 * start and finish into a fixed box of pixels, sends every point of the level through one mapping,
 * and paints ground, track, stars and flags in that order, since later paint covers earlier. The
 * helpers draw through Canvas, whose blend drops whatever lies off the picture, so shapes may
 * reach past its edges. Heights grow downwards in the level as in the picture.
 */
#include "server/starter/thumbnail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane::backend {
namespace {

/// The picture shows the whole course, from a little before the start to a little after the finish, and stretches
/// its heights up to this many times, so that a long level's hills still show.
constexpr double kMostStretch = 3;
constexpr double kMostScale = 1.0 / 3;  // pixels a point
constexpr double kMargin = 20;          // pixels on each side
constexpr double kHeightRoom = 110;     // pixels that the ground's rises and falls may take
constexpr double kGroundLine = 175;     // pixels from the top: the lowest ground
constexpr double kLineWidth = 3;        // pixels
constexpr double kStarRadius = 8;
constexpr double kFlagPole = 22, kFlagSize = 12;
constexpr double kGroundShade = 0.85;  // of the background's brightness
constexpr Color kStarGold{1, 0.78, 0.1}, kStartGreen{0.2, 0.7, 0.3}, kTrackBlack{0.08, 0.08, 0.08};

class Canvas {
public:
    explicit Canvas(Color fill) : pixels_(static_cast<std::size_t>(kThumbnailWidth * kThumbnailHeight), fill) {}

    // Mixes the colour into a pixel by its coverage: 0.5 of black over white leaves mid-grey.
    // Coverage above 1 counts as 1 and coverage of 0 or less paints nothing, so callers may pass a
    // raw distance.
    void blend(int x, int y, Color color, double coverage) {
        if (x < 0 || y < 0 || x >= kThumbnailWidth || y >= kThumbnailHeight || coverage <= 0) return;
        Color& pixel = pixels_[static_cast<std::size_t>(y) * kThumbnailWidth + x];
        const double a = std::min(1.0, coverage);
        pixel = {pixel.r + (color.r - pixel.r) * a, pixel.g + (color.g - pixel.g) * a,
                 pixel.b + (color.b - pixel.b) * a};
    }

    /// Antialiased, with round ends.
    void segment(Vec2 a, Vec2 b, double width, Color color) {
        // The box is padded by the whole width, while the paint reaches only half the width and
        // half a pixel more, so a line at least one pixel wide is never cut off.
        const int left = static_cast<int>(std::floor(std::min(a.x, b.x) - width)),
                  right = static_cast<int>(std::ceil(std::max(a.x, b.x) + width));
        const int top = static_cast<int>(std::floor(std::min(a.y, b.y) - width)),
                  bottom = static_cast<int>(std::ceil(std::max(a.y, b.y) + width));
        const Vec2 along = b - a;
        // The lower bound keeps a segment of no length from dividing by zero; it is then drawn as
        // a dot.
        const double length_squared = std::max(1e-9, along.x * along.x + along.y * along.y);
        for (int y = std::max(0, top); y <= std::min(kThumbnailHeight - 1, bottom); ++y) {
            for (int x = std::max(0, left); x <= std::min(kThumbnailWidth - 1, right); ++x) {
                const Vec2 p{x + 0.5, y + 0.5};
                // The place of the nearest point along the segment, from 0 at a to 1 at b.
                // Clamping it measures distance from the ends beyond them, which makes the ends
                // round.
                const double t = std::clamp(((p.x - a.x) * along.x + (p.y - a.y) * along.y) / length_squared, 0.0, 1.0);
                const double distance = (p - (a + along * t)).length();
                // For a width of 3 the coverage is 2 less the distance: full up to 1 pixel from
                // the middle, fading to nothing at 2.
                blend(x, y, color, width / 2 + 0.5 - distance);
            }
        }
    }

    /// Even-odd, sampled at pixel centres.
    void polygon(const std::vector<Vec2>& corners, Color color) {
        for (int y = 0; y < kThumbnailHeight; ++y) {
            for (int x = 0; x < kThumbnailWidth; ++x) {
                if (contains(corners, {x + 0.5, y + 0.5})) blend(x, y, color, 1);
            }
        }
    }

    std::string ppm() const {
        std::string bytes =
            "P6\n" + std::to_string(kThumbnailWidth) + " " + std::to_string(kThumbnailHeight) + "\n255\n";
        for (const Color& pixel : pixels_) {
            for (const double channel : {pixel.r, pixel.g, pixel.b}) {
                // Channels run from 0 to 1, so 0.5 becomes the byte 128. Clamping comes first
                // because a value outside that range would wrap around to another byte.
                bytes.push_back(static_cast<char>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)));
            }
        }
        return bytes;
    }

private:
    // Counts the edges that a ray from p to the right crosses; an odd count means inside.
    // Comparing both ends with the same > counts a shared corner once, and leaves out level edges,
    // whose height would be a zero divisor.
    static bool contains(const std::vector<Vec2>& corners, Vec2 p) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec2 a = corners[i], b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    }

    // Row by row from the top, the order in which a PPM stores them.
    std::vector<Color> pixels_;
};

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. The first angle
// is minus a quarter turn, which points up because y grows downwards.
std::vector<Vec2> star_corners(Vec2 centre) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const double angle = std::numbers::pi * (i / 5.0 - 0.5);
        const double radius = i % 2 == 0 ? kStarRadius : kStarRadius * 0.45;
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

Color shaded(Color color, double factor) {
    return {color.r * factor, color.g * factor, color.b * factor};
}

/// Everything below the track's lines is ground.
void shade_ground(Canvas& canvas, const std::vector<Vec2>& line_ends, Color shade) {
    // Each pair of line ends is one line. A column is filled from each line that spans its centre
    // down to the picture's bottom, so where lines lie above one another the highest decides;
    // filling twice with the same full colour changes nothing. Upright lines are skipped, as they
    // have no single height in a column.
    for (int x = 0; x < kThumbnailWidth; ++x) {
        const double centre = x + 0.5;
        for (std::size_t i = 0; i + 1 < line_ends.size(); i += 2) {
            const Vec2 a = line_ends[i], b = line_ends[i + 1];
            if (centre < std::min(a.x, b.x) || centre > std::max(a.x, b.x) || a.x == b.x) continue;
            const double ground = a.y + (b.y - a.y) * (centre - a.x) / (b.x - a.x);
            for (int y = std::max(0, static_cast<int>(ground)); y < kThumbnailHeight; ++y) canvas.blend(x, y, shade, 1);
        }
    }
}

void draw_flag(Canvas& canvas, Vec2 foot, bool chequered) {
    const Vec2 top = foot - Vec2{0, kFlagPole};
    canvas.segment(foot, top, 2, kTrackBlack);
    const double cell = kFlagSize / 3;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 corner = top + Vec2{1 + column * cell, row * cell};
            const Color color = !chequered ? kStartGreen : (row + column) % 2 == 0 ? kTrackBlack : Color{1, 1, 1};
            canvas.polygon({corner, corner + Vec2{cell, 0}, corner + Vec2{cell, cell}, corner + Vec2{0, cell}}, color);
        }
    }
}

}  // namespace

std::string draw_thumbnail(const Level& level) {
    const Vec2 start = level.start.value_or(Vec2{});
    const Vec2 finish = level.finish.value_or(start);
    double left = std::min(start.x, finish.x) - 60, right = std::max(start.x, finish.x) + 60;
    double top = start.y, bottom = start.y;
    // Only ends within the shown width count, so a deep drop far behind the finish does not
    // flatten the hills in view.
    for (const LevelLine& line : level.track) {
        for (const Vec2 end : {line.start, line.end}) {
            if (end.x < left || end.x > right) continue;
            top = std::min(top, end.y);
            bottom = std::max(bottom, end.y);
        }
    }
    // The width is at least 120 points, so this never divides by zero. Up to 1080 points fit the
    // 360 pixels at the full scale of 1/3; 4320 points give 1/12.
    const double x_scale = std::min(kMostScale, (kThumbnailWidth - 2 * kMargin) / (right - left));
    // With an x_scale of 1/12 and heights 220 points apart, the bounds are 1/4, 1/3 and 1/2, so
    // the stretch decides: 1/4. A flat track counts as one point high, to avoid dividing by zero.
    const double y_scale = std::min({x_scale * kMostStretch, kMostScale, kHeightRoom / std::max(1.0, bottom - top)});
    const auto to_pixels = [&](Vec2 point) {
        return Vec2{kMargin + (point.x - left) * x_scale, kGroundLine - (bottom - point.y) * y_scale};
    };

    const Color background = level.background.value_or(Color{1, 1, 1});
    Canvas canvas(background);
    std::vector<Vec2> line_ends;
    for (const LevelLine& line : level.track) {
        line_ends.push_back(to_pixels(line.start));
        line_ends.push_back(to_pixels(line.end));
    }
    shade_ground(canvas, line_ends, shaded(background, kGroundShade));
    for (std::size_t i = 0; i + 1 < line_ends.size(); i += 2) {
        canvas.segment(line_ends[i], line_ends[i + 1], kLineWidth, kTrackBlack);
    }
    for (const Vec2 star : level.stars) canvas.polygon(star_corners(to_pixels(star) - Vec2{0, 6}), kStarGold);
    // Markers stand on the ground, whatever the heights' stretch.
    const auto foot = [&](Vec2 marker, double height) { return to_pixels(marker + Vec2{0, height}) - Vec2{0, 2}; };
    // The 50 is in level points and is scaled along with the marker: at 1/3 it becomes about 17
    // pixels.
    draw_flag(canvas, foot(start, 50), false);
    if (level.finish) draw_flag(canvas, foot(*level.finish, 20), true);
    return canvas.ppm();
}

}  // namespace kestrane::backend
