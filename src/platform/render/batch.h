// Collects triangles and hands them to OpenGL in as few draw calls as their styles allow.
#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/programs.h"

namespace kestrane::render {

/// Lets two triangles draw a smooth rounded box, a circle or a round-ended line: each pixel is covered by how far
/// it lies inside the box, over one pixel at its edge. All in pixels, along the box's own sides.
struct Rounding {
    /// Of the vertex from the box's centre.
    Vec2 offset;
    /// Half the size of the box less its corners' radius.
    Vec2 core;
    /// The corners' radius and half a pixel. The default one covers every pixel whole.
    double reach = 1;
};

struct Vertex {
    /// Pixels of the target, from its top left corner.
    float x, y;
    /// For glyphs, u and v are in texels and `zoom` is pixels a texel.
    float u, v, zoom;
    /// See `Rounding`.
    float offset_x, offset_y, core_x, core_y, reach;
    /// Premultiplied.
    std::uint8_t r, g, b, a;

    Vertex(Vec2 position, Color color, Vec2 uv = {}, double texel_zoom = 1);
    Vertex(Vec2 position, Color color, const Rounding& rounding);
};

struct MaskStyle {
    GLuint texture;
    /// From pixels of the target to the mask's texture coordinates.
    Transform to_uv;
    bool inverted;
};

/// All that must be the same for triangles to share a draw call.
struct Style {
    Paint paint = Paint::solid;
    GLuint texture = 0;
    Filter filter;
    bool additive = false;
    const MaskStyle* mask = nullptr;
    /// In pixels of the target.
    Box clip;

    friend bool operator==(const Style&, const Style&) = default;
};

struct Target {
    GLuint framebuffer = 0;
    PixelSize size;
    double points_per_pixel = 1;
};

/// Triangles wait in a few open batches, one for each style. A triangle joins the latest batch of its style unless
/// something of another style drawn since lies under it, so that, say, the pictures and the texts of a row of buttons
/// take two draws in all, while whatever overlaps keeps its order.
class Batch {
public:
    explicit Batch(const Stage& stage) : programs_(stage) {}

    void set_target(const Target& target);
    const Target& target() const { return target_; }
    /// Also drops the triangles that still wait.
    void clear(Color color);

    /// For the triangles added next. With a texel, they all take its texture coordinates: plain shapes drawn from
    /// a picture's texture.
    void use(const Style& style, std::optional<Vec2> texel = {}) {
        style_ = style;
        texel_ = texel;
    }
    const Style& style() const { return style_; }
    void add_triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Corners in order around the edge.
    void add_quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Draws all that waits.
    void flush();
    /// See `Programs::link_common`.
    void link_common_programs() { programs_.link_common(); }
    /// Draws one triangle of no area with the program of this style, which shows nothing: under software OpenGL
    /// the driver compiles a program for the processor at its first draw, for tens of milliseconds.
    void warm(const Style& style);

    /// Draw calls and triangles since the last call.
    struct Counts {
        int draws = 0, triangles = 0;
    };
    Counts take_counts() { return std::exchange(counts_, {}); }

private:
    struct Open {
        Style style;
        std::vector<Vertex> vertices;
        /// Of its triangles, in pixels of the target.
        Box bounds;
    };
    static constexpr std::size_t kMostOpen = 4;

    Open& batch_for(const Box& bounds);
    Vertex textured(Vertex vertex) const;
    void draw(const Open& batch);
    void set_uniforms(const Program& program, const Style& style) const;
    void set_clip(const Style& style) const;

    Programs programs_;
    Target target_;
    Style style_;
    std::optional<Vec2> texel_;
    /// The first `open_count_` are open, in the order in which they are drawn; the rest keep their memory for later.
    std::vector<Open> batches_;
    std::size_t open_count_ = 0;
    Counts counts_;
};

}  // namespace kestrane::render
