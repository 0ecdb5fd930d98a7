// Draws a stage with OpenGL ES 2. It only ever reads the display tree.
#pragma once

#include <memory>

#include "platform/display/stage.h"

namespace kestrane {

namespace render {
class Painter;
}

/// Its OpenGL context must be current whenever it is made, used or destroyed.
class Renderer {
public:
    explicit Renderer(const Stage& stage);
    ~Renderer();

    /// The whole view, onto the window.
    void draw_frame();
    /// Waits until all that was drawn is done.
    void finish();
    /// See `Stage::Rasteriser`.
    Bitmap capture(const DisplayNode& node, const Box& area, PixelSize size);

private:
    const Stage& stage_;
    std::unique_ptr<render::Painter> painter_;
};

}  // namespace kestrane
