/*
 * Sorts incoming triangles into open batches by style and draws a batch with one OpenGL call. The
 * caller sets a target, then a style, then adds triangles, which wait in memory until `flush`
 * draws the batches in the order they were opened. A change of target, or a new batch when there
 * is no room for one, flushes by itself, while `clear` throws away what waits.
 */
#include "platform/render/batch.h"

namespace kestrane::render {
namespace {

// Rounds to the nearest step and clamps: 0.5 gives 127.5 + 0.5, so 128, and 1.2 gives 255. A NaN
// fails the comparison and becomes 0.
std::uint8_t to_byte(double channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0) * 255 + 0.5 : 0);
}

GLfloat narrow(double value) {
    return static_cast<GLfloat>(value);
}

Box joined(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

Vertex::Vertex(Vec2 position, Color color, Vec2 uv, double texel_zoom)
    : x(narrow(position.x)),
      y(narrow(position.y)),
      u(narrow(uv.x)),
      v(narrow(uv.y)),
      zoom(narrow(texel_zoom)),
      offset_x(0),
      offset_y(0),
      core_x(0),
      core_y(0),
      reach(1),
      r(to_byte(color.r * color.a)),
      g(to_byte(color.g * color.a)),
      b(to_byte(color.b * color.a)),
      a(to_byte(color.a)) {}

Vertex::Vertex(Vec2 position, Color color, const Rounding& rounding) : Vertex(position, color) {
    offset_x = narrow(rounding.offset.x);
    offset_y = narrow(rounding.offset.y);
    core_x = narrow(rounding.core.x);
    core_y = narrow(rounding.core.y);
    reach = narrow(rounding.reach);
}

// What waits is in pixels of the old target, and `set_uniforms` reads `target_`, so it must be
// drawn before either changes.
void Batch::set_target(const Target& target) {
    flush();
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.width, target.size.height);
}

void Batch::clear(Color color) {
    for (std::size_t i = 0; i < open_count_; ++i) batches_[i].vertices.clear();
    open_count_ = 0;
    // `glClear` obeys the scissor test, which an earlier draw may have left on; `set_clip` turns
    // it on again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(narrow(color.r), narrow(color.g), narrow(color.b), narrow(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Searches from the newest batch back, and stops at the first one of another style that the
// triangle overlaps, since joining an older batch would draw it underneath. With pictures in batch
// 0 and texts in batch 1, a picture clear of the texts joins batch 0, and one that touches them
// opens batch 2. Bounds also span the gaps between triangles, so a needless batch may open, but
// the order holds.
Batch::Open& Batch::batch_for(const Box& bounds) {
    for (std::size_t i = open_count_; i-- > 0;) {
        Open& batch = batches_[i];
        if (batch.style == style_) {
            batch.bounds = joined(batch.bounds, bounds);
            return batch;
        }
        // It would be drawn under what lies above it.
        if (batch.bounds.overlaps(bounds)) break;
    }
    if (open_count_ == kMostOpen) flush();
    if (open_count_ == batches_.size()) batches_.emplace_back();
    Open& fresh = batches_[open_count_++];
    fresh.style = style_;
    fresh.bounds = bounds;
    return fresh;
}

Vertex Batch::textured(Vertex vertex) const {
    if (texel_) {
        vertex.u = narrow(texel_->x);
        vertex.v = narrow(texel_->y);
    }
    return vertex;
}

void Batch::add_triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Box bounds{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                     std::max({a.y, b.y, c.y})};
    std::vector<Vertex>& vertices = batch_for(bounds).vertices;
    vertices.insert(vertices.end(), {textured(a), textured(b), textured(c)});
}

void Batch::add_quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const Box bounds{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
                     std::max({a.y, b.y, c.y, d.y})};
    std::vector<Vertex>& vertices = batch_for(bounds).vertices;
    const Vertex first = textured(a), third = textured(c);
    vertices.insert(vertices.end(), {first, textured(b), third, first, third, textured(d)});
}

void Batch::flush() {
    for (std::size_t i = 0; i < open_count_; ++i) {
        draw(batches_[i]);
        batches_[i].vertices.clear();
    }
    open_count_ = 0;
}

void Batch::warm(const Style& style) {
    flush();
    // Three vertices at one point enclose nothing. The counts are put back so that `take_counts`
    // leaves this draw out.
    const Open nothing{.style = style, .vertices = std::vector(3, Vertex({}, Color{}))};
    const Counts counts = counts_;
    draw(nothing);
    counts_ = counts;
}

void Batch::draw(const Open& batch) {
    const std::vector<Vertex>& vertices = batch.vertices;
    if (vertices.empty()) return;
    const Style& style = batch.style;
    const Program& program = programs_.get(style.paint, style.filter.name, style.mask != nullptr);
    glUseProgram(program.id);
    set_uniforms(program, style);
    set_clip(style);
    glBindTexture(GL_TEXTURE_2D, style.texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, style.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    // The pointers lead into the vector itself, so no array buffer may be bound, and the vector
    // must stay unchanged until `glDrawArrays`. Fields read together, such as u, v and zoom, must
    // stay adjacent in `Vertex`.
    const Vertex& first = vertices.front();
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    glVertexAttribPointer(kTextureAttribute, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
    glVertexAttribPointer(kOffsetAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.offset_x);
    glVertexAttribPointer(kRoundingAttribute, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.core_x);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.r);
    for (const GLuint attribute :
         {kPositionAttribute, kTextureAttribute, kOffsetAttribute, kRoundingAttribute, kColorAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++counts_.draws;
    counts_.triangles += static_cast<int>(vertices.size() / 3);
}

void Batch::set_uniforms(const Program& program, const Style& style) const {
    glUniform2f(program.target_size, narrow(target_.size.width), narrow(target_.size.height));
    glUniform1f(program.points_per_pixel, narrow(target_.points_per_pixel));
    std::array<GLfloat, 8> parameters{};
    std::transform(style.filter.parameters.begin(), style.filter.parameters.end(), parameters.begin(), narrow);
    glUniform4fv(program.parameters, 2, parameters.data());
    if (!style.mask) return;

    const auto& [x_axis, y_axis, origin] = style.mask->to_uv;
    // A row times (x, y, 1) gives one texture coordinate: u is x_axis.x * x + y_axis.x * y +
    // origin.x.
    const std::array rows{narrow(x_axis.x), narrow(y_axis.x), narrow(origin.x),
                          narrow(x_axis.y), narrow(y_axis.y), narrow(origin.y)};
    glUniform3fv(program.mask_rows, 2, rows.data());
    glUniform1f(program.mask_inverted, style.mask->inverted ? 1 : 0);
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, style.mask->texture);
    // `draw` binds the picture's texture next and counts on unit 0 being active.
    glActiveTexture(GL_TEXTURE0);
}

void Batch::set_clip(const Style& style) const {
    const auto pixel = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
    const Box& clip = style.clip;
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom: in a target 100 high, a clip from 10 to 30 starts at 70
    // and is 20 high.
    glScissor(pixel(clip.left), target_.size.height - pixel(clip.bottom), pixel(clip.right) - pixel(clip.left),
              pixel(clip.bottom) - pixel(clip.top));
}

}  // namespace kestrane::render
