// The panel in which the player picks one of their objects to stamp with: twelve tiles a page.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

class StampPicker {
public:
    /// Lists the objects once, now. Starts hidden.
    StampPicker(Game& game, const Group& parent);

    /// Both are called after the picker has hidden itself.
    std::function<void(const std::string& name)> on_chosen;
    std::function<void()> on_dismissed;

    void show() { view_->visible = true; }
    void hide() { view_->visible = false; }
    bool is_shown() const { return view_->visible; }

private:
    void add_tile(std::size_t index);
    bool on_swipe(const TouchEvent& touch);
    void glide_to(int page, double time_ms);
    int page_count() const;

    Game& game_;
    std::vector<std::string> names_;
    Group view_, strip_;
    Text page_label_;
    std::optional<int> finger_;
    double grip_ = 0;  ///< From the strip's x to the finger's.
    Scope scope_;
};

}  // namespace kestrane::editor
