// The settings screen's list of the ride's six keys, and the prompt that waits for a new one.
#pragma once

#include <string_view>
#include <vector>

#include "shell/ui/key_hints.h"

namespace kestrane {
class Scene;
}

namespace kestrane::menus {

class KeyMappingPanel {
public:
    /// Starts hidden, unless a key has just been rebound.
    explicit KeyMappingPanel(Scene& scene);

    bool is_open() const { return panel_->visible; }
    void toggle() { panel_->visible = !panel_->visible; }

    void move_focus(int step);
    void paint_focus();

    /// Arms the prompt for the focused row, or disarms it, once the key that asked for it has had time to come up.
    void setup_button();
    /// Binds the key and saves the bindings, if the prompt is armed. The screen must then be built anew.
    bool contr_set(std::string_view key);

private:
    Scene& scene_;
    Group panel_, prompt_;
    std::vector<KeyChip> bt_;
    /// From 1.
    int waiting_row_ = 1;
};

}  // namespace kestrane::menus
