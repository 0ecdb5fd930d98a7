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
    /// What drawing the last frame asked of OpenGL: the benchmarks show it.
    struct Work {
        int draws = 0, triangles = 0;
        /// Of the atlas that small pictures share.
        int atlas_pages = 0;
    };
    Work last_frame() const { return last_frame_; }
    /// Has the driver compile for the processor one more of the programs that most screens draw with, texts' first,
    /// with a draw that shows nothing: under software OpenGL a program's first draw takes longer than a frame, which
    /// the first screen that shows a text or a plain shape would otherwise wait for. False once all have been.
    bool warm_next_program();
    /// Waits until all that was drawn is done.
    void finish();
    /// See `Stage::Rasteriser`.
    Bitmap capture(const DisplayNode& node, const Box& area, PixelSize size);

private:
    const Stage& stage_;
    std::unique_ptr<render::Painter> painter_;
    Work last_frame_;
    int frames_drawn_ = 0;
    int programs_warmed_ = 0;
};

}  // namespace kestrane
