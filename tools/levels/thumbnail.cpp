/*
 * Paints a level into an RGBA bitmap in software. `draw_track` and `draw_thumbnail` choose a box
 * of level points, and `TrackPicture` turns it into one scale and offset and sends lines, zones
 * and pictures to a `Canvas` in a fixed order. Every pixel ends in `Canvas::put`, which blends
 * over what is already there, so the order of calls decides what covers what. The object pictures
 * are loaded beforehand and only looked up while drawing.
 */
#include "levels/thumbnail.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "level_file/level_colors.h"
#include "levels/stretch.h"
#include "platform/display/leaves.h"
#include "platform/files/files.h"
#include "ride/simulation/ground.h"
#include "ride/simulation/object_shapes.h"
#include "ride/simulation/track.h"
#include "shell/store/setting_file.h"

namespace kestrane::levels {
namespace {

using ride::Mark;

constexpr double kMargin = 10;  // pixels, around the whole track
/// The gravity zones, as the ride shows them.
constexpr Color kNoGravityFill{1, 1, 0}, kGravityFill{0, 0, 1}, kZoneRim = Color::grey(0.666);
// In level points, so it is scaled with the zone, unlike the margin.
constexpr double kZoneRimWidth = 4;
// The width of a small portal's picture as a share of its height.
constexpr double kSmallPortalWidth = 0.4;
constexpr std::string_view kStartFlag = "start_flag.png";

/// Straight-alpha drawing with soft edges, in pixels.
class Canvas {
public:
    // Alpha 1 replaces the zeroed bytes outright and leaves each pixel opaque, which later
    // blending relies on; the fill's own alpha is not read.
    Canvas(PixelSize size, Color fill) : bitmap_{size.width, size.height, {}} {
        bitmap_.rgba.resize(static_cast<std::size_t>(size.width) * size.height * 4);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) put(x, y, fill, 1);
        }
    }

    /// As the renderer draws a segment: a band between its ends, or a capsule round them.
    void segment(Vec2 a, Vec2 b, const SegmentStroke& stroke, Color color) {
        const double alpha = color.a * stroke.opacity, half = stroke.half_width;
        // Ends that coincide give no direction to normalise, so the x axis stands in; with round
        // ends the segment is still drawn, as a dot.
        const Vec2 along = a == b ? Vec2{1, 0} : (b - a).normalised();
        const double length = distance(a, b);
        each_pixel_near(
            a, b, half + 1,
            [&](Vec2 p) {
                // Cover falls from 1 to 0 over one pixel astride the edge: for a half width of 3
                // it is 1 at a distance of 2.5, 0.5 at 3 and 0 at 3.5. Flat ends take the smaller
                // of the cover across the band and the cover along it.
                const double cover = stroke.round_ends
                                         ? half + 0.5 - distance_to_segment(p, a, b)
                                         : std::min(half + 0.5 - std::abs(cross(along, p - a)),
                                                    std::min(dot(along, p - a), length - dot(along, p - a)) + 0.5);
                return std::clamp(cover, 0.0, 1.0) * alpha;
            },
            color);
    }

    void disc(Vec2 centre, double radius, Color fill, double rim_width, Color rim) {
        each_pixel_near(
            centre, centre, radius + rim_width,
            [&](Vec2 p) { return std::clamp(radius + 0.5 - distance(p, centre), 0.0, 1.0) * fill.a; }, fill);
        // The rim goes on after the fill and lies astride the radius, half inside and half
        // outside, so it hides the fill's soft edge.
        each_pixel_near(
            centre, centre, radius + rim_width,
            [&](Vec2 p) {
                return std::clamp(rim_width / 2 + 0.5 - std::abs(distance(p, centre) - radius), 0.0, 1.0) * rim.a;
            },
            rim);
    }

    /// `picture` stretched over `size` pixels about `centre`, turned by `rotation` degrees clockwise.
    void picture(const Bitmap& picture, Vec2 centre, Vec2 size, double rotation) {
        const double turn = rotation * std::numbers::pi / 180, c = std::cos(turn), s = std::sin(turn);
        // Half the diagonal reaches every corner at any rotation, so the box below can ignore the
        // angle.
        const double reach = std::hypot(size.x, size.y) / 2;
        const int left = std::max(0, static_cast<int>(centre.x - reach)),
                  right = std::min(bitmap_.width - 1, static_cast<int>(centre.x + reach) + 1);
        const int top = std::max(0, static_cast<int>(centre.y - reach)),
                  bottom = std::min(bitmap_.height - 1, static_cast<int>(centre.y + reach) + 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const Vec2 d = Vec2{x + 0.5, y + 0.5} - centre;
                // Turns the pixel back into the unrotated picture. Going from pixels to texels,
                // not the other way, leaves no holes when the picture is enlarged or turned.
                const Vec2 local{d.x * c + d.y * s, -d.x * s + d.y * c};
                // The last half moves from edges to texel centres: the middle of a picture 64 wide
                // gives 31.5, midway between texels 31 and 32.
                const double u = (local.x / size.x + 0.5) * picture.width - 0.5;
                const double v = (local.y / size.y + 0.5) * picture.height - 0.5;
                // Places up to a texel outside still pass, so that the border can blend; `sample`
                // then asks `at` for coordinates beyond the picture, such as column -1.
                if (u < -1 || v < -1 || u > picture.width || v > picture.height) continue;
                const Color texel = sample(picture, u, v);
                if (texel.a > 0) put(x, y, texel, texel.a);
            }
        }
    }

    // Moves the pixels out, so nothing may be drawn afterwards.
    Bitmap take() { return std::move(bitmap_); }

private:
    // With a unit vector as `a`, this is the signed distance of `b` from the line along it, and
    // `dot` is how far along it `b` lies.
    static double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

    /// Bilinear, with straight alpha weighted so that transparent texels lend no colour.
    static Color sample(const Bitmap& picture, double u, double v) {
        // A bare cast would round towards zero: -0.5 would become 0 with a weight of -0.5, where
        // `floor` gives -1 and 0.5.
        const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
        const double fx = u - x0, fy = v - y0;
        double r = 0, g = 0, b = 0, a = 0;
        for (const auto& [dx, dy, w] : {std::tuple{0, 0, (1 - fx) * (1 - fy)}, std::tuple{1, 0, fx * (1 - fy)},
                                        std::tuple{0, 1, (1 - fx) * fy}, std::tuple{1, 1, fx * fy}}) {
            const Color texel = picture.at(x0 + dx, y0 + dy);
            r += texel.r * texel.a * w, g += texel.g * texel.a * w, b += texel.b * texel.a * w, a += texel.a * w;
        }
        // Dividing by the summed alpha undoes the weighting: half opaque red and half transparent
        // gives full red at alpha 0.5, not dark red. Without any alpha there is nothing to divide
        // by.
        return a <= 0 ? kTransparent : Color{r / a, g / a, b / a, a};
    }

    // `cover` gives the final alpha for a pixel's centre; the alpha of `color` is not applied
    // here, so callers multiply it in themselves.
    template <class Cover>
    void each_pixel_near(Vec2 a, Vec2 b, double reach, Cover cover, Color color) {
        // Clipping to the canvas is what keeps `put` within the bitmap. A shape wholly outside
        // yields an empty range, as when `right` is -45 and `left` is 0.
        const int left = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
        const int right = std::min(bitmap_.width - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
        const int top = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
        const int bottom = std::min(bitmap_.height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const double alpha = cover(Vec2{x + 0.5, y + 0.5});
                if (alpha > 0) put(x, y, color, alpha);
            }
        }
    }

    // Does not check its coordinates. `alpha` must lie within 0 to 1, or the mix may not fit a
    // byte; white at 0.5 over 40 gives 147.5, rounded to 148.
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

// Scenery does not count towards the box. Growing it keeps width and height above zero even for a
// level that is a single point, since `TrackPicture` divides by both.
Box bounds_of(const Level& level) {
    Box box = Box::between(level.start.value_or(Vec2{}), level.finish.value_or(Vec2{}));
    for (const LevelLine& line : level.track) box = box.joined(Box::between(line.start, line.end));
    return box.grown(40);
}

/// Each pixel of the picture is a point of the ride's screen, at the zoom that a ride starts with.
Vec2 ride_view(PixelSize size) {
    // Uses the default settings, not a player's. At a zoom of 0.5, for example, 400 by 240 pixels
    // would show 800 by 480 level points.
    return Vec2{static_cast<double>(size.width), static_cast<double>(size.height)} / SettingFile{}.zoom;
}

std::vector<std::string> object_picture_names() {
    std::vector<std::string> names;
    // The marks that `add_object` draws from a picture; it handles the others without one. A mark
    // left out here is never loaded, and `read_every_object_picture` would not report it.
    for (const Mark mark : {Mark::finish, Mark::turbo, Mark::bomb, Mark::zvezd, Mark::checkpoint, Mark::grav, Mark::saw,
                            Mark::min, Mark::portal, Mark::portal_exit}) {
        names.emplace_back(ride::object_picture(mark));
    }
    names.emplace_back(kStartFlag);
    return names;
}

// Draws one picture and is then spent, because `draw` gives the canvas away. It holds references,
// so the level and the pictures must outlive it.
class TrackPicture {
public:
    // The smaller ratio fits the whole box and centres it: a box of 800 by 240 in 400 by 240
    // pixels gets scale 0.5 and leaves 60 rows free above and below.
    TrackPicture(const Level& level, const ObjectPictures& pictures, PixelSize size, const Box& box)
        : level_(level),
          pictures_(pictures),
          scale_(std::min(size.width / box.width(), size.height / box.height())),
          offset_(Vec2{size.width / 2.0, size.height / 2.0} - box.centre() * scale_),
          canvas_(size, shown_background(level, false)) {}

    /// In the ride's order: scenery, then the objects, then the solid lines and the flags.
    Bitmap draw() {
        for (const LevelLine& line : level_.scenery) {
            if (ride::fits_the_world(line)) add_line(line, shown_scenery_color(line, false));
        }
        // `Track` needs a world to be built in, but that world is never stepped: only the objects'
        // marks and placements are wanted.
        physics::World world({0, 0});
        const ride::Track track(world, level_);
        for (const ride::TrackObject& object : track.objects()) {
            if (object.mark != Mark::finish) add_object(object);
        }
        for (const LevelLine& line : level_.track) {
            if (ride::is_usable(line)) add_line(line, shown_track_color(line, false));
        }
        // The finish comes after the start flag and so covers it where the two overlap.
        if (level_.start) add_flag(kStartFlag, *level_.start);
        for (const ride::TrackObject& object : track.objects()) {
            if (object.mark == Mark::finish) add_object(object);
        }
        return canvas_.take();
    }

private:
    // From level points to pixels; sizes take `scale_` alone, without the offset.
    Vec2 at(Vec2 point) const { return point * scale_ + offset_; }

    void add_line(const LevelLine& line, Color color) {
        const Segment segment{line.start, line.end, line.thickness, color, line.rounded};
        canvas_.segment(at(line.start), at(line.end), stroke_of(segment, scale_), color);
    }

    void add_object(const ride::TrackObject& object) {
        const double size = ride::object_size(object.mark) * scale_;
        const Vec2 centre = at(object.placement.position);
        if (object.mark == Mark::way) return;
        // A zone is a disc whose diameter is the object's size, hence the half.
        if (object.mark == Mark::gr_on || object.mark == Mark::gr_off) {
            canvas_.disc(centre, size / 2, object.mark == Mark::gr_on ? kNoGravityFill : kGravityFill,
                         kZoneRimWidth * scale_, kZoneRim);
            return;
        }
        const auto picture = pictures_.find(ride::object_picture(object.mark));
        if (picture == pictures_.end()) return;
        canvas_.picture(picture->second, centre, {object.small ? size * kSmallPortalWidth : size, size},
                        object.placement.rotation);
    }

    /// The start has no object of its own: its flag stands where the rider does, as big as the finish's.
    void add_flag(std::string_view name, Vec2 position) {
        const auto picture = pictures_.find(name);
        const double size = ride::object_size(Mark::finish) * scale_;
        if (picture != pictures_.end()) canvas_.picture(picture->second, at(position), {size, size}, 0);
    }

    const Level& level_;
    const ObjectPictures& pictures_;
    // Must stay declared before `offset_`, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    double scale_;
    Vec2 offset_;
    Canvas canvas_;
};

}  // namespace

ObjectPictures read_object_pictures(const std::filesystem::path& resources) {
    ObjectPictures pictures;
    for (const std::string& name : object_picture_names()) {
        // A file that cannot be read and one that cannot be decoded are both skipped, so the
        // strict reader below reports either as lacking.
        const std::optional<std::string> bytes = read_file(resources / name);
        if (!bytes) continue;
        if (std::optional<Bitmap> picture = decode_picture(*bytes)) pictures.emplace(name, std::move(*picture));
    }
    return pictures;
}

ObjectPictures read_every_object_picture(const std::filesystem::path& resources) {
    ObjectPictures pictures = read_object_pictures(resources);
    std::string missing;
    // Gathers all the names before throwing, so that one run tells everything that has to be
    // added.
    for (const std::string& name : object_picture_names()) {
        if (!pictures.contains(name)) missing += (missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty()) throw std::runtime_error(fmt::format("{} lacks {}", resources.string(), missing));
    return pictures;
}

Bitmap draw_track(const Level& level, const ObjectPictures& pictures, PixelSize size) {
    const Box box = bounds_of(level);
    // Turns the margin into level points by the tighter side's ratio. A box of 800 by 240 in 400
    // by 240 pixels grows by 20 points; since growing also shrinks the scale, the margin ends at
    // about 9.5 pixels.
    const double grow = kMargin * std::max(box.width() / size.width, box.height() / size.height);
    return TrackPicture(level, pictures, size, box.grown(grow)).draw();
}

Bitmap draw_thumbnail(const Level& level, const ObjectPictures& pictures, std::span<const Vec2> path, PixelSize size) {
    // The window has the picture's proportions, so the fitted scale comes out as the starting
    // zoom.
    return TrackPicture(level, pictures, size, telling_window(level, ride_view(size), path)).draw();
}

Bitmap contact_sheet(const std::vector<Bitmap>& pictures, int columns) {
    constexpr int kGutter = 6;
    if (pictures.empty()) return {};
    // The first picture sets the cell size, and the copying below needs all the others to match
    // it. `columns` must be above zero.
    const int width = pictures[0].width, height = pictures[0].height;
    // Rounds up: 7 pictures in 3 columns take 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Bitmap sheet{columns * (width + kGutter) + kGutter, rows * (height + kGutter) + kGutter, {}};
    // Fills the alpha bytes with 40 as well, so the next line has to make them opaque. Cells left
    // over in the last row keep this grey.
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 40);
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Picture 4 of 400 by 240 in 3 columns falls in column 1 and row 1, at 412 and 252.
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
