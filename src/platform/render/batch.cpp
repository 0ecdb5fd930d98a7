#include "platform/render/batch.h"

namespace kestrane::render {
namespace {

std::uint8_t to_byte(double channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0) * 255 + 0.5 : 0);
}

GLfloat narrow(double value) {
    return static_cast<GLfloat>(value);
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

void Batch::set_target(const Target& target) {
    flush();
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.width, target.size.height);
}

void Batch::clear(Color color) {
    vertices_.clear();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(narrow(color.r), narrow(color.g), narrow(color.b), narrow(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::use(const Style& style) {
    if (style == style_) return;
    flush();
    style_ = style;
}

void Batch::add_triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void Batch::add_quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void Batch::flush() {
    if (vertices_.empty()) return;
    const Program& program = programs_.get(style_.paint, style_.filter.name, style_.mask != nullptr);
    glUseProgram(program.id);
    set_uniforms(program);
    set_clip();
    glBindTexture(GL_TEXTURE_2D, style_.texture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, style_.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    const Vertex& first = vertices_.front();
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    glVertexAttribPointer(kTextureAttribute, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
    glVertexAttribPointer(kOffsetAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.offset_x);
    glVertexAttribPointer(kRoundingAttribute, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.core_x);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.r);
    for (const GLuint attribute :
         {kPositionAttribute, kTextureAttribute, kOffsetAttribute, kRoundingAttribute, kColorAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++counts_.draws;
    counts_.triangles += static_cast<int>(vertices_.size() / 3);
    vertices_.clear();
}

void Batch::set_uniforms(const Program& program) const {
    glUniform2f(program.target_size, narrow(target_.size.width), narrow(target_.size.height));
    glUniform1f(program.points_per_pixel, narrow(target_.points_per_pixel));
    std::array<GLfloat, 8> parameters{};
    std::transform(style_.filter.parameters.begin(), style_.filter.parameters.end(), parameters.begin(), narrow);
    glUniform4fv(program.parameters, 2, parameters.data());
    if (!style_.mask) return;

    const auto& [x_axis, y_axis, origin] = style_.mask->to_uv;
    const std::array rows{narrow(x_axis.x), narrow(y_axis.x), narrow(origin.x),
                          narrow(x_axis.y), narrow(y_axis.y), narrow(origin.y)};
    glUniform3fv(program.mask_rows, 2, rows.data());
    glUniform1f(program.mask_inverted, style_.mask->inverted ? 1 : 0);
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, style_.mask->texture);
    glActiveTexture(GL_TEXTURE0);
}

void Batch::set_clip() const {
    const auto pixel = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
    const Box& clip = style_.clip;
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixel(clip.left), target_.size.height - pixel(clip.bottom), pixel(clip.right) - pixel(clip.left),
              pixel(clip.bottom) - pixel(clip.top));
}

}  // namespace kestrane::render
