#include "platform/render/renderer.h"

#include "platform/render/painter.h"

namespace kestrane {

Renderer::Renderer(const Stage& stage) : stage_(stage), painter_(std::make_unique<render::Painter>(stage)) {}

Renderer::~Renderer() = default;

void Renderer::draw_frame() {
    // After the first frame is shown, which waits for as little as it can.
    if (frames_drawn_++ == 1) painter_->link_common_programs();
    painter_->take_counts();
    // Before painting: the pictures of a screen that has just gone make room for those of the next.
    painter_->age_textures();
    painter_->paint(*stage_.root(), stage_.view(), 0, stage_.pixel_size());
    const render::Batch::Counts counts = painter_->take_counts();
    last_frame_ = {counts.draws, counts.triangles, painter_->atlas_pages()};
}

bool Renderer::warm_next_program() {
    switch (programs_warmed_++) {
        case 0: painter_->warm_glyphs(); return true;
        case 1: painter_->warm_plain(); return true;
        default: return false;
    }
}

void Renderer::finish() {
    glFinish();
}

Bitmap Renderer::capture(const DisplayNode& node, const Box& area, PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return {};
    const render::Surface surface(size);
    painter_->paint(node, area, surface.framebuffer(), size);

    const std::ptrdiff_t row_bytes = std::ptrdiff_t{size.width} * 4;
    Bitmap bitmap{size.width, size.height, std::vector<std::uint8_t>(row_bytes * size.height)};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    for (int y = 0; y < size.height / 2; ++y) {
        const auto upper = bitmap.rgba.begin() + y * row_bytes;
        std::swap_ranges(upper, upper + row_bytes, bitmap.rgba.end() - (y + 1) * row_bytes);
    }
    return bitmap;
}

}  // namespace kestrane
