#include "platform/window/gl_window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

#include "platform/core/console.h"

namespace kestrane {
namespace {

Failure sdl_failure(const std::string& what) {
    return {what + ": " + SDL_GetError()};
}

// The leak check runs at exit, after the graphics driver has been unloaded. It then takes the driver's caches for
// leaks of unknown origin, and can trip over the thread-local storage that an unloaded module leaves behind. Keeping
// every module that is loaded once the driver is up to the end spares it both.
void keep_graphics_driver_loaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

Result<std::unique_ptr<GlWindow>> GlWindow::open(const Stage& stage, Mode mode, const std::string& title) {
    const bool offscreen = mode == Mode::offscreen;
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return sdl_failure("There is no display to open a window on");
    std::unique_ptr<GlWindow> self(new GlWindow);
    self->offscreen_ = offscreen;
    // With no display at all SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy"))
        return Failure{"There is no display to open a window on"};

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const PixelSize size = stage.pixel_size();
    self->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!self->window_) return sdl_failure("A window for OpenGL ES 2 cannot be opened");
    self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) return sdl_failure("OpenGL ES 2 is not available");
    keep_graphics_driver_loaded();

    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    self->renderer_ = std::make_unique<Renderer>(stage);
    return self;
}

GlWindow::~GlWindow() {
    if (context_) {
        make_current();
        renderer_.reset();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::present() {
    make_current();
    renderer_->draw_frame();
    SDL_GL_SwapWindow(window_);
    // With no screen to show it on, a swap does nothing and the driver would drop the frame undrawn.
    if (offscreen_) renderer_->finish();
}

Bitmap GlWindow::capture(const DisplayNode& node, const Box& area, PixelSize size) {
    make_current();
    return renderer_->capture(node, area, size);
}

void GlWindow::make_current() {
    SDL_GL_MakeCurrent(window_, context_);
}

void draw_offscreen(Stage& stage) {
    stage.set_rasteriser([&stage, window = std::shared_ptr<GlWindow>()](const DisplayNode& node, const Box& area,
                                                                        PixelSize size) mutable {
        if (!window) {
            auto opened = GlWindow::open(stage, GlWindow::Mode::offscreen);
            if (!opened) {
                console::fault(opened.error().message);
                return Bitmap{};
            }
            window = std::move(*opened);
        }
        return window->capture(node, area, size);
    });
}

}  // namespace kestrane
