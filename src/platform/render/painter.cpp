/*
 * Walks a display tree depth first and turns its nodes into triangles for the batch. A `State`
 * with the transform, alpha and style so far is passed down by value, so that what a group sets
 * reaches its children but not its siblings. Plain shapes look at the batch's last style and at
 * `last_picture_` for a texture to share. Triangles wait in the batch, so a mask, a glyph's place
 * or a snapshot's surface must stay as it is until they are flushed.
 */
#include "platform/render/painter.h"

#include "platform/render/mipmaps.h"
#include "platform/render/outlines.h"

namespace kestrane::render {
namespace {

constexpr Box kWholePicture{0, 0, 1, 1};
/// OpenGL keeps what it has drawn bottom row first.
constexpr Box kWholeSurface{0, 1, 1, 0};

// White, opaque out to half the radius and then fading evenly to nothing at the rim: at 0.75 of
// the radius, alpha is 2 * 0.25 of 255, so 127.
Picture make_soft_dot() {
    constexpr int kSide = 32;
    Bitmap dot{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double from_centre = (Vec2{x + 0.5, y + 0.5} * 2 / kSide - Vec2{1, 1}).length();
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(2 * (1 - from_centre), 0.0, 1.0));
            dot.rgba.insert(dot.rgba.end(), {255, 255, 255, alpha});
        }
    }
    return make_picture(std::move(dot));
}

Box pixels_of(PixelSize size) {
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

/// Maps `from` onto `to`.
Transform fitting(const Box& from, const Box& to) {
    // `from` must have a width and a height. The shift makes up for scaling about the origin: 10
    // to 30 onto 0 to 40 takes a scale of 2 and a shift of -20.
    const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
    return Transform::placing({to.left - from.left * scale.x, to.top - from.top * scale.y}, 0, scale);
}

// May say yes for a node that draws nothing, such as an image without a picture, which costs no
// more than a needless snapshot.
bool shows_anything(const DisplayNode& node) {
    if (!node.visible || node.alpha <= 0) return false;
    if (node.kind() == NodeKind::sprites) return !static_cast<const SpritesNode&>(node).sprites.empty();
    if (node.kind() != NodeKind::group) return true;
    const auto& children = static_cast<const GroupNode&>(node).children();
    return std::any_of(children.begin(), children.end(), [](const Node& child) { return shows_anything(*child); });
}

bool is_black(Color color) {
    return color.r == 0 && color.g == 0 && color.b == 0;
}

bool is_black(const ShapeNode& shape) {
    return is_black(shape.color) && (!shape.gradient || is_black(shape.gradient->end)) &&
           (shape.stroke_width == 0 || is_black(shape.stroke_color));
}

Color faded(Color color, double alpha) {
    return color.with_alpha(color.a * alpha);
}

}  // namespace

Painter::Painter(const Stage& stage) : batch_(stage), soft_dot_(make_soft_dot()) {}

void Painter::paint(const DisplayNode& node, const Box& area, GLuint framebuffer, PixelSize size) {
    batch_.set_target({framebuffer, size, area.width() / size.width});
    batch_.clear(kBlack);
    // Textures are let go only between frames, so that within one a texture's name stands for one picture.
    last_picture_ = {};
    // `draw` applies the node's own transform, so this one stops at its parent.
    const Transform to_screen = node.parent() ? node.parent()->screen_transform() : Transform{};
    draw(node, {.to_pixels = fitting(area, pixels_of(size)) * to_screen, .style = {.clip = pixels_of(size)}});
    batch_.flush();
    // Comes after the flush, since waiting triangles may still name the textures of replaced
    // pictures.
    pictures_.drop_replaced();
}

void Painter::draw(const DisplayNode& node, const State& parent) {
    // A scale of zero also leaves no inverse, which masks, segments and sprites ask for further
    // down.
    if (!node.visible || node.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0) return;
    const Transform to_pixels = parent.to_pixels * node.transform();
    const NodeKind kind = node.kind();
    // These three are not tested whole: a group leaves it to its children, the other two test
    // their items one by one. For the rest, one pixel is added for the smoothed rim.
    if (kind != NodeKind::group && kind != NodeKind::segments && kind != NodeKind::sprites) {
        const double stroke = kind == NodeKind::shape ? static_cast<const ShapeNode&>(node).stroke_width : 0;
        if (!to_pixels(node.local_bounds().grown(stroke)).grown(1).overlaps(parent.style.clip)) return;
    }

    State state{to_pixels, parent.alpha * std::min(node.alpha, 1.0), parent.style};
    // A node's own filter replaces the inherited one rather than adding to it.
    if (!node.filter.name.empty()) state.style.filter = node.filter;
    switch (kind) {
        case NodeKind::group: return draw_group(static_cast<const GroupNode&>(node), state);
        case NodeKind::image: return draw_image(static_cast<const ImageNode&>(node), state);
        case NodeKind::text: return draw_text(static_cast<const TextNode&>(node), state);
        case NodeKind::line: return draw_line(static_cast<const LineNode&>(node), state);
        case NodeKind::segments: return draw_segments(static_cast<const SegmentsNode&>(node), state);
        case NodeKind::sprites: return draw_sprites(static_cast<const SpritesNode&>(node), state);
        case NodeKind::shape: return draw_shape(static_cast<const ShapeNode&>(node), state);
    }
}

void Painter::draw_shape(const ShapeNode& shape, State state) {
    // Without a graphics card, clearing to a background's colour costs a tenth of blending it in.
    const Box target = pixels_of(batch_.target().size);
    // Comparing the whole style rules out a filter, a mask and a narrower clip at once.
    const bool plain = state.style == Style{.clip = target} && !shape.gradient && shape.corner_radius == 0 &&
                       shape.stroke_width == 0 && shape.color.a * state.alpha >= 1;
    // A turned shape is left out, since its bounds may fill the target while the shape itself does
    // not. `clear` also drops what waits, all of which this shape would cover.
    if (plain && is_upright(state.to_pixels) && state.to_pixels(shape.local_bounds()).clipped(target) == target) {
        return batch_.clear(shape.color);
    }
    use_plain(state, is_black(shape));
    add_shape(batch_, shape, state.to_pixels, state.alpha);
}

void Painter::draw_group(const GroupNode& group, State state) {
    if (group.snapshot && group.clip) return draw_snapshot(group, state);
    if (group.clip) {
        state.style.clip = state.style.clip.clipped(state.to_pixels(*group.clip));
        if (!(state.style.clip.width() > 0 && state.style.clip.height() > 0)) return;
    }

    std::optional<MaskStyle> mask;
    if (group.mask && group.mask->picture) {
        const Transform placed = state.to_pixels * Transform::placing(group.mask->position, 0, group.mask->scale);
        // Leads from target pixels back to the mask's own coordinates, and from there to 0 to 1
        // across its picture. That range spans a whole texture, so the picture cannot share an
        // atlas page.
        const Transform to_uv = fitting(Box::around({}, group.mask->picture->size()), kWholePicture) * placed.inverse();
        state.style.mask = &mask.emplace(MaskStyle{pictures_.alone(group.mask->picture), to_uv, group.mask->inverted});
    }
    for (const Node& child : group.children()) draw(*child, state);
    // `mask` lives in this call and waiting batches point to it, so they must be drawn before it
    // goes.
    if (mask) batch_.flush();
}

// Draws the children into a surface at one pixel a point, then that surface as one picture. Alpha,
// filter and mask are left out of `inner` and applied to the finished picture, so that in a half
// faded group a lower child does not shine through the one above it. Of two snapshots of one size
// in a row, the second can reuse the surface, because `set_target` first flushes the quad that
// reads it.
void Painter::draw_snapshot(const GroupNode& group, State state) {
    const PixelSize size{static_cast<int>(group.clip->width()), static_cast<int>(group.clip->height())};
    if (size.width <= 0 || size.height <= 0 || !shows_anything(group)) return;
    const Surface& surface = snapshots_.try_emplace({size.width, size.height}, size).first->second;

    const Target outer = batch_.target();
    batch_.set_target({surface.framebuffer(), size, 1});
    batch_.clear(kTransparent);
    const State inner{.to_pixels = fitting(*group.clip, pixels_of(size)), .style = {.clip = pixels_of(size)}};
    for (const Node& child : group.children()) draw(*child, inner);
    batch_.set_target(outer);

    use_texture(state, surface.texture());
    add_textured(state.to_pixels, *group.clip, kWholeSurface, faded(kWhite, state.alpha));
}

void Painter::draw_image(const ImageNode& image, State state) {
    if (!image.picture) return;
    const Vec2 drawn = image.local_bounds().size(), texels = image.picture->size();
    const Vec2 points_per_texel{drawn.x / texels.x, drawn.y / texels.y};
    const int unsampled = unsampled_levels(state.to_pixels * Transform::placing({}, 0, points_per_texel));
    const Placement placement = last_picture_ = pictures_.get(image.picture, unsampled);
    use_texture(state, placement.texture);
    add_textured(state.to_pixels, image.local_bounds(), placement.uv, faded(image.color, state.alpha));
}

void Painter::draw_text(const TextNode& text, State state) {
    const Box bounds = text.local_bounds();
    const double pixel = text.pixel_size();
    Transform to_pixels = state.to_pixels * Transform::placing({bounds.left, bounds.top}, 0, {pixel, pixel});
    if (is_upright(to_pixels)) to_pixels.origin = {std::round(to_pixels.origin.x), std::round(to_pixels.origin.y)};
    const double zoom = to_pixels.y_axis.length();

    GlyphAtlas& glyphs = glyphs_ ? *glyphs_ : glyphs_.emplace();
    use_texture(state, glyphs.texture(), Paint::glyphs);
    for (const auto& [glyph, pen] : text.layout().glyphs) {
        auto place = glyphs.place(*glyph);
        if (!place) {
            // Waiting quads point at places that other glyphs may take after `clear`, so they are
            // drawn first. The batch keeps its style through a flush, so the loop need not set it
            // again.
            batch_.flush();
            glyphs.clear();
            place = glyphs.place(*glyph);
        }
        const Vec2 size{static_cast<double>(glyph->width), static_cast<double>(glyph->height)};
        const Vec2 corner{pen.x + glyph->left, pen.y + glyph->top};
        // Box and texture coordinates grow alike, so a glyph 10 wide is drawn 11 wide from 11
        // texels: the scale holds and the edges get room to fade.
        add_textured(to_pixels, Box::between(corner, corner + size).grown(0.5),
                     Box::between(*place, *place + size).grown(0.5), faded(text.color, state.alpha), zoom);
    }
}

void Painter::warm_glyphs() {
    GlyphAtlas& glyphs = glyphs_ ? *glyphs_ : glyphs_.emplace();
    batch_.warm({.paint = Paint::glyphs, .texture = glyphs.texture()});
}

void Painter::warm_plain() {
    batch_.warm({.paint = Paint::solid, .texture = last_picture_.texture});
}

void Painter::draw_line(const LineNode& line, State state) {
    use_plain(state);
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Segment segment{line.points[i - 1], line.points[i], line.thickness, line.color, line.round_ends};
        add_segment(batch_, segment, state.to_pixels, state.alpha);
    }
}

void Painter::draw_segments(const SegmentsNode& node, State state) {
    use_plain(state);
    // The view is brought into the node's coordinates once, instead of each segment into pixels.
    const Box in_view = state.to_pixels.inverse()(state.style.clip.grown(1));
    for (const Segment& segment : node.segments) {
        if (!Box::between(segment.from, segment.to).grown(segment.thickness).overlaps(in_view)) continue;
        add_segment(batch_, segment, state.to_pixels, state.alpha);
    }
}

void Painter::draw_sprites(const SpritesNode& node, State state) {
    if (node.sprites.empty()) return;
    state.style.additive = node.additive;
    // Squares are plain, and so take the white corner of a page of the atlas when they join it.
    Placement placement{.uv = {}};
    if (node.squares) {
        use_plain(state);
    } else {
        placement = last_picture_ = pictures_.get(node.picture ? node.picture : soft_dot_);
        use_texture(state, placement.texture);
    }
    const Box in_view = state.to_pixels.inverse()(state.style.clip);
    for (const Sprite& sprite : node.sprites) {
        // A turned square reaches about 0.71 of its side from its centre, so growing the view by
        // the whole side loses none that would show.
        if (!in_view.grown(sprite.size).contains(sprite.position)) continue;
        add_textured(state.to_pixels * Transform::placing(sprite.position, sprite.rotation),
                     Box::around({}, {sprite.size, sprite.size}), placement.uv, faded(sprite.color, state.alpha));
    }
}

void Painter::use_texture(State& state, GLuint texture, Paint paint) {
    state.style.paint = paint;
    state.style.texture = texture;
    batch_.use(state.style);
}

// Borrows the texture of the style last handed to the batch, so that a plain shape between two
// pictures need not split them into separate draws. An atlas page serves any colour through its
// white corner; a picture on its own texture serves black shapes, as black times an opaque texel
// stays black. The borrowed style becomes the last one in turn, so a run of plain shapes goes on
// sharing.
void Painter::use_plain(State& state, bool black) {
    const Style& last = batch_.style();
    std::optional<Vec2> texel;
    if (last.paint == Paint::picture && pictures_.is_atlas_page(last.texture)) {
        // A bare `{}` would empty the optional instead of naming (0, 0).
        texel = Vec2{};
    } else if (black && last.paint == Paint::picture && last.texture == last_picture_.texture) {
        texel = last_picture_.opaque_texel;
    }
    if (texel) {
        state.style.paint = Paint::picture;
        state.style.texture = last.texture;
    }
    batch_.use(state.style, texel);
}

// Corners are transformed one by one, so the box may be turned. `uv` may run backwards: with
// `kWholeSurface` the top edge reads v = 1, which sets a surface upright.
void Painter::add_textured(const Transform& to_pixels, const Box& box, const Box& uv, Color color, double zoom) {
    batch_.add_quad({to_pixels(Vec2{box.left, box.top}), color, {uv.left, uv.top}, zoom},
                    {to_pixels(Vec2{box.right, box.top}), color, {uv.right, uv.top}, zoom},
                    {to_pixels(Vec2{box.right, box.bottom}), color, {uv.right, uv.bottom}, zoom},
                    {to_pixels(Vec2{box.left, box.bottom}), color, {uv.left, uv.bottom}, zoom});
}

}  // namespace kestrane::render
