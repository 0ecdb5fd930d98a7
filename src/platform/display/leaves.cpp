/*
 * Measures and hit-tests the display objects that draw something. A text's bounds depend on its
 * pixel size and its layout, so asking for them may lay the text out again; lines and segments
 * work theirs out from their points at every call.
 */
#include "platform/display/leaves.h"

#include <algorithm>

#include "platform/display/assets.h"

namespace kestrane {

void ImageNode::set_picture(std::string_view name) {
    if (assets()) picture = assets()->pictures.get(name);
}

void ShapeNode::set_stroke(double width, Color stroke) {
    stroke_width = width;
    stroke_color = stroke;
}

void ShapeNode::set_radius(double radius) {
    size = {2 * radius, 2 * radius};
    corner_radius = radius;
}

const TextLayout& TextNode::layout() const {
    static const TextLayout kNothing;
    if (!assets() || size <= 0) return kNothing;
    // Converts the wrap width to the font's design scale: at twice the design size, 200 points
    // become 100. Unwrapped text stays at 0 for any size, so resizing it keeps the cached layout.
    const double wrap_pixels = wrap_width * Font::kDesignSize / size;
    if (!cache_ || cache_->text != text || cache_->wrap_width != wrap_pixels || cache_->align != align) {
        cache_ = Cache{text, wrap_pixels, align, assets()->font.lay_out(text, wrap_pixels, align)};
    }
    return cache_->layout;
}

double TextNode::pixel_size() const {
    const double full = size / Font::kDesignSize;
    // Fitting only shrinks: a layout 100 wide at a full scale of 2 takes 200 points, so a
    // `fit_width` of 150 gives 1.5.
    return fit_width > 0 && layout().size.x * full > fit_width ? fit_width / layout().size.x : full;
}

Box LineNode::local_bounds() const {
    if (points.empty()) return {};
    Box bounds = Box::around(points.front(), {});
    for (const Vec2 point : points) bounds = bounds.joined(Box::around(point, {}));
    return bounds.grown(thickness / 2);
}

bool LineNode::covers(Vec2 local) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (distance_to_segment(local, points[i - 1], points[i]) <= thickness / 2) return true;
    }
    return false;
}

Box SegmentsNode::local_bounds() const {
    if (segments.empty()) return {};
    Box bounds = Box::around(segments.front().from, {});
    for (const Segment& segment : segments) {
        bounds = bounds.joined(Box::between(segment.from, segment.to).grown(segment.thickness / 2));
    }
    return bounds;
}

SegmentStroke stroke_of(const Segment& segment, double pixels_per_point) {
    const double width = segment.thickness * pixels_per_point;
    // A width of 0.25 pixels gives a half width of 0.5 at opacity 0.25.
    return {std::max(width, 1.0) / 2, std::min(width, 1.0), segment.round_ends && width > 2};
}

}  // namespace kestrane
