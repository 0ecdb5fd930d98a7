#include "levels/thumbnail.h"

#include <algorithm>
#include <cmath>

namespace kestrane::levels {
namespace {

constexpr double kMargin = 10;  // pixels
constexpr Color kStartColor{0.2, 0.75, 0.3}, kFinishColor{0.9, 0.1, 0.2};

/// Straight-alpha drawing with soft edges, one pixel wide.
class Canvas {
public:
    Canvas(PixelSize size, Color fill) : bitmap_{size.width, size.height, {}} {
        bitmap_.rgba.resize(static_cast<std::size_t>(size.width) * size.height * 4);
        for (int y = 0; y < size.height; ++y) {
            // A little lighter towards the top, like a sky.
            const double lift = 0.12 * (1 - static_cast<double>(y) / size.height);
            const Color row{fill.r + (1 - fill.r) * lift, fill.g + (1 - fill.g) * lift, fill.b + (1 - fill.b) * lift};
            for (int x = 0; x < size.width; ++x) put(x, y, row, 1);
        }
    }

    void capsule(Vec2 a, Vec2 b, double radius, Color color) {
        const int left = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius - 1)));
        const int right = std::min(bitmap_.width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius + 1)));
        const int top = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius - 1)));
        const int bottom = std::min(bitmap_.height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius + 1)));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const double distance = distance_to_segment({x + 0.5, y + 0.5}, a, b);
                const double cover = std::clamp(radius + 0.5 - distance, 0.0, 1.0);
                if (cover > 0) put(x, y, color, cover * color.a);
            }
        }
    }

    /// Everything below the segment, down to the bottom of the picture; or above it, up to the top.
    void fill_below(Vec2 a, Vec2 b, Color color, bool above = false) {
        if (a.x > b.x) std::swap(a, b);
        const int left = std::max(0, static_cast<int>(std::ceil(a.x))),
                  right = std::min(bitmap_.width - 1, static_cast<int>(std::floor(b.x)));
        for (int x = left; x <= right; ++x) {
            const double t = b.x - a.x < 1e-9 ? 0 : (x + 0.5 - a.x) / (b.x - a.x);
            const int top = std::max(0, static_cast<int>(std::ceil(a.y + (b.y - a.y) * std::clamp(t, 0.0, 1.0))));
            if (above) {
                for (int y = 0; y < std::min(top, bitmap_.height); ++y) put(x, y, color, 1);
            } else {
                for (int y = top; y < bitmap_.height; ++y) put(x, y, color, 1);
            }
        }
    }

    void disc(Vec2 centre, double radius, Color color) { capsule(centre, centre, radius, color); }

    void ring(Vec2 centre, double radius, Color color, double width = 1.2) {
        constexpr int kSides = 16;
        for (int i = 0; i < kSides; ++i) {
            const double a = 2 * std::numbers::pi * i / kSides, b = 2 * std::numbers::pi * (i + 1) / kSides;
            capsule(centre + Vec2{std::cos(a), std::sin(a)} * radius, centre + Vec2{std::cos(b), std::sin(b)} * radius,
                    width / 2, color);
        }
    }

    Bitmap take() { return std::move(bitmap_); }

private:
    void put(int x, int y, Color color, double alpha) {
        std::uint8_t* pixel = &bitmap_.rgba[(static_cast<std::size_t>(y) * bitmap_.width + x) * 4];
        const auto mix = [alpha](std::uint8_t old, double fresh) {
            return static_cast<std::uint8_t>(
                std::lround(old * (1 - alpha) + std::clamp(fresh, 0.0, 1.0) * 255 * alpha));
        };
        pixel[0] = mix(pixel[0], color.r);
        pixel[1] = mix(pixel[1], color.g);
        pixel[2] = mix(pixel[2], color.b);
        pixel[3] = 255;
    }

    Bitmap bitmap_;
};

Box bounds_of(const Level& level) {
    Box box = Box::between(level.start.value_or(Vec2{}), level.finish.value_or(Vec2{}));
    for (const LevelLine& line : level.track) box = box.joined(Box::between(line.start, line.end));
    return box.grown(40);
}

/// The colour that most of the track is drawn in: the ground's, under which the earth is filled.
Color ground_color(const Level& level) {
    std::vector<std::pair<Color, double>> lengths;
    for (const LevelLine& line : level.track) {
        const Color color = line.color.value_or(kDefaultTrackColor);
        auto found =
            std::find_if(lengths.begin(), lengths.end(), [&](const auto& entry) { return entry.first == color; });
        if (found == lengths.end()) found = lengths.insert(lengths.end(), {color, 0.0});
        found->second += std::abs(line.end.x - line.start.x);
    }
    if (lengths.empty()) return kDefaultTrackColor;
    return std::max_element(lengths.begin(), lengths.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

/// The earth under the ground line: darker, but a snowfield stays light.
Color earth_below(Color ground) {
    const double light = 0.3 * ground.r + 0.59 * ground.g + 0.11 * ground.b;
    const double share = 0.55 + 0.3 * light;
    return {ground.r * share, ground.g * share, ground.b * share};
}

/// Points of the track in view in a tile's picture, at the least.
constexpr double kLeastWindow = 2200;

/// The window of the picture's shape over the stretch of the track where the ground climbs and falls the most.
Box busiest_window(const Level& level, PixelSize size) {
    const Box whole = bounds_of(level);
    const double aspect = static_cast<double>(size.height) / size.width;
    const double width = std::min(whole.width(), std::max(kLeastWindow, whole.height() / aspect * 0.8));
    double best = -1, best_left = whole.left;
    for (double left = whole.left; left + width <= whole.right + 1; left += width / 8) {
        double busy = 0;
        for (const LevelLine& line : level.track) {
            const double mid = (line.start.x + line.end.x) / 2;
            if (mid >= left && mid <= left + width) busy += std::abs(line.end.y - line.start.y) + 20;
        }
        if (busy > best) best = busy, best_left = left;
    }
    double top = 1e18, bottom = -1e18;
    for (const LevelLine& line : level.track) {
        for (const Vec2 p : {line.start, line.end}) {
            if (p.x >= best_left && p.x <= best_left + width) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
    const double height = width * aspect;
    const double middle =
        top > bottom ? whole.centre().y
                     : std::clamp((top + bottom) / 2 - height * 0.1, bottom - height * 0.75, top + height * 0.6);
    return {best_left, middle - height / 2, best_left + width, middle + height / 2};
}

Bitmap draw(const Level& level, const std::vector<LevelLine>& ceilings, PixelSize size, const Box& box) {
    const double scale = std::min((size.width - 2 * kMargin) / box.width(), (size.height - 2 * kMargin) / box.height());
    const Vec2 offset = Vec2{size.width / 2.0, size.height / 2.0} - box.centre() * scale;
    const auto at = [&](Vec2 p) { return p * scale + offset; };
    const auto stroke = [&](double thickness, double least) { return std::max(least, thickness * scale) / 2; };

    Canvas canvas(size, level.background.value_or(kWhite));
    const Color earth = ground_color(level);
    for (const LevelLine& line : level.track) {
        if (line.color.value_or(kDefaultTrackColor) == earth)
            canvas.fill_below(at(line.start), at(line.end), earth_below(earth));
    }
    for (const LevelLine& line : ceilings) {
        canvas.fill_below(at(line.start), at(line.end), earth_below(line.color.value_or(kDefaultTrackColor)), true);
    }
    for (const LevelLine& line : level.scenery) {
        canvas.capsule(at(line.start), at(line.end), stroke(line.thickness, 0.8),
                       line.color.value_or(kDefaultSceneryColor));
    }
    for (const Vec2 zone : level.low_gravity) canvas.disc(at(zone), std::max(3.0, 60 * scale), {0.4, 0.6, 1, 0.35});
    for (const Vec2 zone : level.normal_gravity) canvas.disc(at(zone), std::max(3.0, 60 * scale), {1, 0.6, 0.3, 0.35});
    for (const LevelLine& line : level.track) {
        canvas.capsule(at(line.start), at(line.end), stroke(line.thickness, 1.6),
                       line.color.value_or(kDefaultTrackColor));
    }
    const double small = std::max(2.2, 18 * scale);
    for (const Placement& boost : level.boosts) canvas.disc(at(boost.position), small, {1, 0.55, 0.1});
    for (const Vec2 bomb : level.bombs) canvas.disc(at(bomb), small, Color::grey(0.1));
    for (const Placement& mine : level.mines) canvas.disc(at(mine.position), small * 0.8, {0.85, 0.1, 0.1});
    for (const Placement& saw : level.saws) canvas.ring(at(saw.position), small * 1.2, Color::grey(0.25), 2);
    for (const Placement& changer : level.gravity_changers)
        canvas.ring(at(changer.position), small, {0.5, 0.2, 0.8}, 2);
    for (const Vec2 star : level.stars) canvas.disc(at(star), small, {1, 0.85, 0.1});
    for (const Vec2 flag : level.checkpoints) canvas.disc(at(flag), small * 0.8, {0.1, 0.6, 0.9});
    for (const LevelPortal& portal : level.portals) {
        canvas.ring(at(portal.entry.position), small * 1.3, {0.2, 0.5, 1}, 2);
        canvas.ring(at(portal.exit.position), small * 1.3, {1, 0.55, 0.1}, 2);
    }
    if (level.start) canvas.disc(at(*level.start), small * 1.2, kStartColor);
    if (level.finish && level.stars.empty()) canvas.disc(at(*level.finish), small * 1.4, kFinishColor);
    return canvas.take();
}

}  // namespace

Bitmap draw_track(const Level& level, const std::vector<LevelLine>& ceilings, PixelSize size) {
    return draw(level, ceilings, size, bounds_of(level));
}

Bitmap draw_thumbnail(const Level& level, const std::vector<LevelLine>& ceilings, PixelSize size) {
    return draw(level, ceilings, size, busiest_window(level, size));
}

Bitmap contact_sheet(const std::vector<Bitmap>& pictures, int columns) {
    constexpr int kGutter = 6;
    if (pictures.empty()) return {};
    const int width = pictures[0].width, height = pictures[0].height;
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Bitmap sheet{columns * (width + kGutter) + kGutter, rows * (height + kGutter) + kGutter, {}};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 40);
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int left = kGutter + static_cast<int>(i % columns) * (width + kGutter);
        const int top = kGutter + static_cast<int>(i / columns) * (height + kGutter);
        for (int y = 0; y < height; ++y) {
            std::copy_n(&pictures[i].rgba[static_cast<std::size_t>(y) * width * 4], width * 4,
                        &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left) * 4]);
        }
    }
    return sheet;
}

}  // namespace kestrane::levels
