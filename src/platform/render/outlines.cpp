#include "platform/render/outlines.h"

namespace kestrane::render {
namespace {

constexpr int kMostStepsPerCorner = 24;
/// How far, in pixels, the two triangles of a smooth box reach past its edge, where it fades out.
constexpr double kSmoothMargin = 1;

/// A rounded box in an object's coordinates, from which rings of vertices are taken at any distance.
struct Outline {
    Box box;
    double radius;
    Transform to_pixels;

    Vec2 pixel() const { return {1 / to_pixels.x_axis.length(), 1 / to_pixels.y_axis.length()}; }

    /// The ring `points` and `pixels` further out. All rings of one outline have equally many vertices.
    template <class ColorAt>
    std::vector<Vertex> ring(double points, double pixels, ColorAt color_at) const {
        const Vec2 size = pixel();
        const Vec2 growth = Vec2{points, points} + size * pixels;
        const Vec2 half{std::max(box.width() / 2 + growth.x, 0.0), std::max(box.height() / 2 + growth.y, 0.0)};
        const Vec2 round =
            radius > 0 ? Vec2{std::clamp(radius + growth.x, 0.0, half.x), std::clamp(radius + growth.y, 0.0, half.y)}
                       : Vec2{};
        const int steps =
            static_cast<int>(std::min<double>(kMostStepsPerCorner, std::ceil(1.3 * std::sqrt(radius / size.x))));
        const Transform turn = Transform::placing({}, steps > 0 ? 90.0 / steps : 0);

        std::vector<Vertex> vertices;
        vertices.reserve(4 * (steps + 1));
        for (Vec2 first : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
            const Vec2 side{first.x - first.y, first.x + first.y};
            const Vec2 hub = box.centre() + Vec2{side.x * (half.x - round.x), side.y * (half.y - round.y)};
            Vec2 spoke = first;
            for (int step = 0; step <= steps; ++step, spoke = turn(spoke)) {
                const Vec2 point = hub + Vec2{spoke.x * round.x, spoke.y * round.y};
                vertices.emplace_back(to_pixels(point), color_at(point));
            }
        }
        return vertices;
    }
};

auto plain(Color color) {
    return [color](Vec2) { return color; };
}

void add_band(Batch& batch, const std::vector<Vertex>& inner, const std::vector<Vertex>& outer) {
    for (std::size_t i = 0, previous = inner.size() - 1; i < inner.size(); previous = i++) {
        batch.add_quad(inner[previous], inner[i], outer[i], outer[previous]);
    }
}

template <class ColorAt>
void add_fill(Batch& batch, const Outline& outline, bool smooth, ColorAt color_at) {
    const auto inner = outline.ring(0, smooth ? -0.5 : 0, color_at);
    for (std::size_t i = 2; i < inner.size(); ++i) batch.add_triangle(inner[0], inner[i - 1], inner[i]);
    if (smooth) add_band(batch, inner, outline.ring(0, 0.5, plain(kTransparent)));
}

void add_stroke(Batch& batch, const Outline& outline, double width, Color color) {
    const double drawn_width = std::max(width, outline.pixel().x);
    const auto paint = plain(color.with_alpha(color.a * width / drawn_width));
    const auto inner = outline.ring(-drawn_width / 2, 0.5, paint);
    const auto outer = outline.ring(drawn_width / 2, -0.5, paint);
    add_band(batch, outline.ring(-drawn_width / 2, -0.5, plain(kTransparent)), inner);
    add_band(batch, inner, outer);
    add_band(batch, outer, outline.ring(drawn_width / 2, 0.5, plain(kTransparent)));
}

/// Whether it scales equally in every direction, so that a circle stays one.
bool keeps_shapes(const Transform& transform) {
    const double x = transform.x_axis.length(), y = transform.y_axis.length();
    const double dot = transform.x_axis.x * transform.y_axis.x + transform.x_axis.y * transform.y_axis.y;
    return x > 0 && std::abs(x - y) <= 1e-9 * x && std::abs(dot) <= 1e-9 * x * y;
}

/// A filled box with round corners as two triangles, whose pixels the shaders cover (see `Rounding`). Far cheaper
/// than a fan and a rim of many small triangles, and the curve is exact. `to_pixels` must keep shapes.
void add_smooth_box(Batch& batch, const Box& box, double radius, const Transform& to_pixels, Color color) {
    const double scale = to_pixels.x_axis.length();
    const Vec2 half = box.size() * (scale / 2);
    const Vec2 core = half - Vec2{radius, radius} * scale;
    const Vec2 reach = half + Vec2{kSmoothMargin, kSmoothMargin};
    const auto corner = [&](double x, double y) {
        const Vec2 offset{x * reach.x, y * reach.y};
        return Vertex(to_pixels(box.centre() + offset / scale), color, Rounding{offset, core, radius * scale + 0.5});
    };
    batch.add_quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

/// Moves the edges onto whole pixels, so that they need no rim and neighbours meet without a seam.
Box snapped(const Box& box, const Transform& to_pixels) {
    const Box exact = to_pixels(box);
    Box pixels{std::round(exact.left), std::round(exact.top), std::round(exact.right), std::round(exact.bottom)};
    if (exact.width() > 0.25) pixels.right = std::max(pixels.right, pixels.left + 1);
    if (exact.height() > 0.25) pixels.bottom = std::max(pixels.bottom, pixels.top + 1);
    return to_pixels.inverse()(pixels);
}

Color fill_at(const ShapeNode& shape, const Box& box, Vec2 point) {
    if (!shape.gradient) return shape.color;
    const bool rightward = shape.gradient->direction == Gradient::Direction::rightward;
    const double t = rightward ? (point.x - box.left) / box.width() : (point.y - box.top) / box.height();
    const Color &from = shape.color, &to = shape.gradient->end;
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

}  // namespace

bool is_upright(const Transform& transform) {
    return transform.x_axis.y == 0 && transform.y_axis.x == 0;
}

void add_shape(Batch& batch, const ShapeNode& shape, const Transform& to_pixels, double alpha) {
    Box box = shape.local_bounds();
    const double radius = std::clamp(shape.corner_radius, 0.0, std::min(box.width(), box.height()) / 2);
    const bool on_pixels = radius == 0 && is_upright(to_pixels);
    // With a stroke, it is the stroke's outer edge that must lie on whole pixels.
    if (on_pixels) box = snapped(box.grown(shape.stroke_width / 2), to_pixels).grown(-shape.stroke_width / 2);
    const Outline outline{box, radius, to_pixels};

    const bool has_fill = (shape.color.a > 0 || shape.gradient) && box.width() > 0 && box.height() > 0;
    if (has_fill && !on_pixels && !shape.gradient && keeps_shapes(to_pixels)) {
        add_smooth_box(batch, box, radius, to_pixels, shape.color.with_alpha(shape.color.a * alpha));
    } else if (has_fill) {
        add_fill(batch, outline, !on_pixels, [&](Vec2 point) {
            const Color fill = fill_at(shape, box, point);
            return fill.with_alpha(fill.a * alpha);
        });
    }
    if (shape.stroke_width > 0) {
        add_stroke(batch, outline, shape.stroke_width, shape.stroke_color.with_alpha(shape.stroke_color.a * alpha));
    }
}

void add_segment(Batch& batch, const Segment& segment, const Transform& to_pixels, double alpha) {
    const Vec2 from = to_pixels(segment.from), to = to_pixels(segment.to);
    const SegmentStroke stroke = stroke_of(segment, to_pixels.x_axis.length());
    const double half = stroke.half_width;
    const Color color = segment.color.with_alpha(segment.color.a * alpha * stroke.opacity);
    const Vec2 along = from == to ? Vec2{1, 0} : (to - from).normalised();
    const Vec2 across{-along.y, along.x};

    if (stroke.round_ends) {
        const Box capsule{-half, -half, distance(from, to) + half, half};
        return add_smooth_box(batch, capsule, half, {along, across, from}, color);
    }
    // The ends get no rim, so that the pieces of a curve join without a seam.
    const auto add_strip = [&](double near, Color near_color, double far, Color far_color) {
        batch.add_quad({from + across * near, near_color}, {to + across * near, near_color},
                       {to + across * far, far_color}, {from + across * far, far_color});
    };
    add_strip(-half - 0.5, kTransparent, -half + 0.5, color);
    add_strip(-half + 0.5, color, half - 0.5, color);
    add_strip(half - 0.5, color, half + 0.5, kTransparent);
}

}  // namespace kestrane::render
