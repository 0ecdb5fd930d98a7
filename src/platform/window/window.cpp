#include "platform/window/window.h"

#include <SDL.h>

#include <chrono>

#include "platform/files/files.h"
#include "platform/net/http_module.h"
#include "platform/window/event_pump.h"
#include "platform/window/frame_pacer.h"

namespace kestrane {
namespace {

/// The first frame, and the second, which links the programs that every screen draws with.
constexpr int kFramesBeforeHttpModule = 2;
/// Between the programs that the driver compiles ahead, each of which takes a frame or two.
constexpr int kFramesBetweenWarmings = 10;

Path take_path(char* sdl_text) {
    Path path = sdl_text ? sdl_text : "";
    SDL_free(sdl_text);
    return path;
}

std::string preferred_locale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale = interface_locale(locales && locales->language ? locales->language : "");
    SDL_free(locales);
    return locale;
}

void set_icon(SDL_Window* window, const Picture& icon) {
    if (!icon) return;
    Bitmap bitmap = icon->pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Path find_resources() {
    const Path programs = take_path(SDL_GetBasePath());
    const Path built = (programs / "../resources").lexically_normal();
    return file_exists(built / "kestrane.json") ? built : (programs / "../share/kestrane").lexically_normal();
}

Path find_documents(const std::string& organisation, const std::string& program) {
    return take_path(SDL_GetPrefPath(organisation.c_str(), program.c_str()));
}

Window::Window(Platform& platform, std::unique_ptr<GlWindow> gl, std::string_view icon)
    : platform_(platform), gl_(std::move(gl)), icon_(icon) {
    hold_http_module();
    platform.system.frames_keep_time = true;
    SDL_SetWindowMinimumSize(gl_->handle(), 400, 240);
    platform.system.locale = preferred_locale();
    platform.system.open_link = [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) != 0) console::print("Cannot open " + address + ": " + SDL_GetError());
    };
    platform.stage.set_rasteriser(
        [this](const DisplayNode& node, const Box& area, PixelSize size) { return gl_->capture(node, area, size); });
}

Window::~Window() {
    platform_.stage.set_rasteriser({});
}

void Window::run() {
    using RealClock = std::chrono::steady_clock;
    EventPump events(platform_, gl_->handle());
    FramePacer pacer;
    auto previous = RealClock::now();
    while (!platform_.system.quit_requested) {
        follow_window_mode();
        events.pump();
        const auto now = RealClock::now();
        const int frames = pacer.frames_due(std::chrono::duration<double, std::milli>(now - previous).count());
        previous = now;
        for (int i = 0; i < frames && !platform_.system.quit_requested; ++i) platform_.run_frame();

        const bool minimised = SDL_GetWindowFlags(gl_->handle()) & SDL_WINDOW_MINIMIZED;
        if (frames > 0 && !minimised) {
            gl_->present();
            after_frame_shown(events);
        } else {
            SDL_Delay(minimised ? 10 : 1);
        }
    }
    // A game that ends before then would leave a probe waiting for the module for ever.
    if (!http_module_asked_) load_http_module();
}

void Window::after_frame_shown(EventPump& events) {
    // The first frame needs none of these.
    if (++frames_shown_ == 1) {
        set_icon(gl_->handle(), platform_.stage.pictures().find(icon_));
        events.open_gamepads();
    }
    // A frame that opens or compiles code while the network module loads waits for it, as the loader's lock is
    // taken by both. Past the second frame, which links the last programs, the first scene's frames do neither until
    // the programs are compiled ahead below, so the module loads early in the fade, and the start-up's probe with it.
    if (!http_module_asked_ && frames_shown_ > kFramesBeforeHttpModule) {
        http_module_asked_ = true;
        load_http_module();
    }
    // The graphics driver's compiler looks up symbols, which waits while the module is being loaded; after it, and
    // while the first scene stands still, as it does for seconds, its frames have time to spare.
    if (programs_left_ && http_module_asked_ && frames_shown_ >= next_warming_ && http_module_ready() &&
        !platform_.scenes.is_changing()) {
        programs_left_ = gl_->warm_next_program();
        next_warming_ = frames_shown_ + kFramesBetweenWarmings;
    }
}

void Window::follow_window_mode() {
    if (full_screen_ == platform_.system.full_screen) return;
    full_screen_ = platform_.system.full_screen;
    SDL_SetWindowFullscreen(gl_->handle(), full_screen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace kestrane
