// Walks the display tree and draws what is in view.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/render/batch.h"
#include "platform/render/textures.h"

namespace kestrane::render {

class Painter {
public:
    explicit Painter(const Stage& stage);

    /// Clears the target to black and draws `area` (screen points) of the object onto all of it.
    void paint(const DisplayNode& node, const Box& area, GLuint framebuffer, PixelSize size);
    void age_textures() { pictures_.age(); }
    Batch::Counts take_counts() { return batch_.take_counts(); }
    void link_common_programs() { batch_.link_common_programs(); }
    /// Has the driver compile the program of texts, and that of plain shapes drawn from the last picture's texture,
    /// with a draw that shows nothing, so that the first screen with either does not wait for it.
    void warm_glyphs();
    void warm_plain();
    int atlas_pages() const { return pictures_.atlas_pages(); }

private:
    /// What an object inherits from its parents.
    struct State {
        Transform to_pixels;
        double alpha = 1;
        Style style;
    };

    void draw(const DisplayNode& node, const State& parent);
    void draw_group(const GroupNode& group, State state);
    void draw_snapshot(const GroupNode& group, State state);
    void draw_shape(const ShapeNode& shape, State state);
    void draw_image(const ImageNode& image, State state);
    void draw_text(const TextNode& text, State state);
    void draw_line(const LineNode& line, State state);
    void draw_segments(const SegmentsNode& node, State state);
    void draw_sprites(const SpritesNode& node, State state);
    void use_texture(State& state, GLuint texture, Paint paint = Paint::picture);
    /// Plain shapes join the pictures of an atlas page drawn just before them, and black ones also a picture alone
    /// (such as a fade's veil over a logo): under software OpenGL another program's first draw costs milliseconds.
    void use_plain(State& state, bool black = false);
    void add_textured(const Transform& to_pixels, const Box& box, const Box& uv, Color color, double zoom = 1);

    Batch batch_;
    PictureTextures pictures_;
    /// Of the picture drawn last in this frame.
    Placement last_picture_;
    /// Made with the first text: a screen without any, as the first frame is, need not wait for it.
    std::optional<GlyphAtlas> glyphs_;
    Picture soft_dot_;
    /// By width and height.
    std::map<std::pair<int, int>, Surface> snapshots_;
};

}  // namespace kestrane::render
