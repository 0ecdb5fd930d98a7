// The settings: six switches, the language, and the ways to the touch layout and the key mapping.
#pragma once

#include <vector>

#include "menus/settings/key_mapping_panel.h"
#include "shell/scene.h"
#include "shell/store/setting_file.h"
#include "shell/ui/button.h"

namespace kestrane::menus {

class SettingsScreen : public Scene {
public:
    explicit SettingsScreen(Game& game);

private:
    using Switch = bool SettingFile::*;

    void add_switches();
    void add_switch(Switch value, std::string_view picture, Vec2 at);
    void add_other_buttons();
    Image add_bar(std::string_view picture, Vec2 at) const;
    Button::Look swelling(const Node& bar) const;
    // Rows count upward from 0.
    Vec2 left_place(int row) const;
    Vec2 right_place(int row) const;

    void start_keys();
    void on_key_down(std::string_view key);
    void on_key_up(std::string_view key);
    void paint_focus();

    void flip(Switch value);
    void play_click(bool on);
    void switch_language();
    void switch_window_mode();
    void show_window_mode();
    /// Every way out saves the settings.
    void leave_for(std::string_view scene);

    const Layout layout_;
    const Group content_;
    SettingFile file_;
    KeyMappingPanel key_mapping_;
    /// In the order of the key focus.
    std::vector<Button> switches_;
    Button Backb_;
    Text window_mode_hint_;
};

}  // namespace kestrane::menus
