// The real game on a virtual clock, as fast as it will go, with no window or sound.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/platform.h"
#include "shell/game.h"

namespace kestrane {

struct DriverOptions {
    std::string locale = "en-US";
    PixelSize size{800, 480};
    std::uint64_t seed = 1;
    std::string startup = "main";
    /// Runs before the game starts, to put a scripted server in place, say.
    std::function<void(Platform&)> prepare;
    /// Connection probes, like requests, are answered before the next frame. Without this they take the time that
    /// they take, beside the frames, as in a window.
    bool wait_for_probes = true;
};

struct VisibleText {
    std::string text;
    Vec2 centre;
    /// The text's whole box, also where a clip or the edge of the view hides part of it.
    Vec2 size;

    Box box() const { return Box::around(centre, size); }
};

/// Positions are screen points. A command that cannot be carried out throws `std::invalid_argument`.
class Driver {
public:
    Driver(const Folders& folders, const DriverOptions& options = {});
    ~Driver();

    Platform& platform() { return platform_; }
    Game& game() { return *game_; }
    GameState& gWS() { return game_->gWS; }

    /// Requests in flight are answered, and pictures asked for decoded, before each frame. Nothing runs once the game
    /// has quit.
    void frames(int count);
    void wait(double ms);
    bool has_quit() const { return platform_.system.quit_requested; }

    // Each of these queues one event for the next frame.
    void key_down(std::string_view name);
    void key_up(std::string_view name);
    void touch(int id, TouchPhase phase, Vec2 position);
    void mouse(Vec2 position, bool left = false, bool right = false);
    void wheel(double notches);

    // Whole gestures, over as many frames as a person needs; on a desktop they use the mouse.
    void key(std::string_view name);
    void type(std::string_view text);
    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to);

    /// Gives the window another size in pixels, as a person dragging its corner does.
    void resize(PixelSize window);
    /// Changes scene at once, also in the middle of another change.
    void scene(std::string_view name);
    const std::string& where() const { return platform_.scenes.current_name(); }
    /// From the bottom up. A text that another object covers still counts.
    std::vector<VisibleText> texts() const;
    /// The frame as the real renderer draws it.
    Bitmap picture() const;
    void shot(const Path& png_file) const;

private:
    void point(TouchPhase phase, Vec2 position);

    Platform platform_;
    bool wait_for_probes_;
    std::unique_ptr<Game> game_;
    MouseEvent mouse_;
};

}  // namespace kestrane
