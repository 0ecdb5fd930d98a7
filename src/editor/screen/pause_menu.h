// Resume, Rename, Delete and Exit: the editor's way back to its lobby. It stands open again, on the same entry, on
// a screen built anew for another shape of the window.
#pragma once

#include <array>
#include <functional>

#include "platform/display/group.h"
#include "shell/ui/button.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

class PauseMenu {
public:
    struct Actions {
        std::function<void()> rename, remove, exit;
    };

    /// Starts closed, or open where the screen that this one was built anew from had it open.
    PauseMenu(Game& game, const Group& parent, const Actions& actions);
    /// Leaves word that it is open, and of its focus, to the screen built anew in its scene's place, if it is.
    ~PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    void set_open(bool open) { view_->visible = open; }
    bool is_open() const { return view_->visible; }

    // The key focus of a desktop, where the pause key resumes.
    void move_focus(int step);
    void press_focused() const { column_.at(focus_).press(); }

private:
    Button add_entry(std::string_view picture, Vec2 at, std::function<void()> action);
    bool has_focus(const Node& entry) const { return entry == column_.at(focus_).node(); }

    Game& game_;
    Group view_;
    std::array<Button, 3> column_;
    int focus_ = 0;
};

}  // namespace kestrane::editor
