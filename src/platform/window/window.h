// The game in a real window: folders, locale, events, pacing and drawing.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/platform.h"
#include "platform/window/gl_window.h"

namespace kestrane {

class EventPump;

/// Beside the running program: in the build folder, or where it was installed.
Path find_resources();
/// The user's own folder for this program, made if need be; empty when there can be none.
Path find_documents(const std::string& organisation, const std::string& program);

class Window {
public:
    /// Also fills in the platform's locale and its way to open links, and holds the network module back until the
    /// second frame has shown (see `http_module.h`).
    Window(Platform& platform, std::unique_ptr<GlWindow> gl, std::string_view icon);
    ~Window();

    /// Until the game quits or the window is closed.
    void run();

private:
    void after_frame_shown(EventPump& events);
    void follow_window_mode();

    Platform& platform_;
    std::unique_ptr<GlWindow> gl_;
    /// Set once the first frame is shown.
    std::string icon_;
    int frames_shown_ = 0;
    bool http_module_asked_ = false;
    bool programs_left_ = true;
    int next_warming_ = 0;
    bool full_screen_ = false;
};

}  // namespace kestrane
