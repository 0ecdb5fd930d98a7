// Works the menus by keyboard and gamepad: decides when a key counts, and hands it to the screen's own rules.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/lifetime.h"
#include "shell/ui/grid_cursor.h"
#include "shell/ui/keys.h"

namespace kestrane {

class Game;
struct KeyEvent;

/// What keys do on one screen. Any of these may be left out.
struct KeyRules {
    /// For Android's back key, which works in every input mode.
    std::function<void()> back;
    /// In keyboard mode, while no dialog and no tutorial step shows. Of held keys, only the arrows repeat.
    std::function<void(std::string_view key)> key_down, key_up;
    /// Shows the focus where it stands. Called at once on a desktop, and on a phone too under
    /// `FirstFocus::everywhere`; otherwise the first arrow key shows it there.
    std::function<void()> paint_focus;
};

/// A key that the screen's rules do not hear: on the scene of that name, or on every scene if the name is empty.
struct MutedKey {
    std::string_view scene, key;
};

/// Where a screen shows its focus as soon as it puts its rules in force.
enum class FirstFocus { on_desktop, everywhere };

class KeyNavigation {
public:
    /// Hears every key before any screen does.
    explicit KeyNavigation(Game& game);

    /// Puts the rules in force until `screen` ends or others are given.
    void start_button_init(Lifetime screen, KeyRules rules);
    void show_first_focus(FirstFocus where) { first_focus_ = where; }
    /// The table must outlive the navigation.
    void mute_keys(std::span<const MutedKey> muted) { muted_ = muted; }

    // Cursors count from 1, and keep their places from one visit of a screen to the next.
    int select_menu = 1;             ///< The main menu's entry.
    int select_menu_settings = 1;    ///< The settings screen's entry.
    int select_menu_control = 1;     ///< The key-mapping panel's row.
    int select_m_online = 1;         ///< The online hub's tile.
    int select_menu_game = 1;        ///< The entry of the ride's pause and end menus.
    GridCursor select_menu_career;   ///< The world grid.
    GridCursor select_level_career;  ///< Every list of levels.
    /// A key was just rebound, so the rebuilt settings screen reopens its key-mapping panel.
    bool control_enter = false;

private:
    void on_key(const KeyEvent& key);
    bool muted(std::string_view key) const;

    Game& game_;
    FirstFocus first_focus_ = FirstFocus::on_desktop;
    std::span<const MutedKey> muted_;
    Lifetime screen_;
    KeyRules rules_;
};

}  // namespace kestrane
