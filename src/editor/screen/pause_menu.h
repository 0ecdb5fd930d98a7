// Resume, Rename, Delete and Exit: the editor's way back to its lobby.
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

    /// Starts closed.
    PauseMenu(Game& game, const Group& parent, const Actions& actions);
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
