// An SDL window with its OpenGL ES context, on the screen or without any display.
#pragma once

#include <memory>
#include <string>

#include "platform/core/result.h"
#include "platform/render/renderer.h"

struct SDL_Window;

namespace kestrane {

class GlWindow {
public:
    enum class Mode { on_screen, offscreen };

    static Result<std::unique_ptr<GlWindow>> open(const Stage& stage, Mode mode, const std::string& title = {});
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return window_; }
    /// Draws the stage and shows it.
    void present();
    Bitmap capture(const DisplayNode& node, const Box& area, PixelSize size);
    const Renderer& renderer() const { return *renderer_; }
    /// See `Renderer::warm_next_program`.
    bool warm_next_program() {
        make_current();
        return renderer_->warm_next_program();
    }

private:
    GlWindow() = default;
    void make_current();

    bool offscreen_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

/// Lets a stage without a window capture pictures. OpenGL is started only when the first one is asked for.
void draw_offscreen(Stage& stage);

}  // namespace kestrane
