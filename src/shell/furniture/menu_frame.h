// All that the menu-type screens have in common, put together: backdrop, title, music, head-up display, Back,
// the shortcut bar, and the keys that work them.
#pragma once

#include <functional>
#include <string_view>

#include "shell/furniture/backdrop.h"
#include "shell/furniture/shortcut_bar.h"
#include "shell/state/game_state.h"
#include "shell/ui/key_hints.h"
#include "shell/ui/key_navigation.h"

namespace kestrane {

class Scene;

/// A member of its scene. In keyboard mode, Back and the shortcut bar give way to the key hints.
class MenuFrame {
public:
    /// Also shows the head-up display and fades the menu music in, unless the scene comes in unseen.
    MenuFrame(Scene& scene, std::string_view title, GlitchBarLengths bars = {});
    MenuFrame(const MenuFrame&) = delete;
    MenuFrame& operator=(const MenuFrame&) = delete;

    /// For the screen's own things: above the backdrop, below the frame's controls.
    const Group& content() const { return content_; }
    const Layout& layout() const { return layout_; }
    /// False for the first 100 ms, so that the tap that opened the screen does not open a tile of it too.
    bool accepts_taps() const { return accepts_taps_; }

    /// Back plays its sound and calls `action`.
    void add_back(std::function<void()> action);
    /// An icon sets `gWS.perexod` to `way_back`, calls `before_leaving` with the scene's name, and changes to it.
    void add_shortcuts(Perexod way_back, const std::function<void(std::string_view scene)>& before_leaving = {});
    /// One of the bar-shaped buttons with lettering, such as "play_b.png". It plays no sound.
    Button add_button(std::string_view picture, Vec2 at, Button::Action action) const;

    /// Call it after `add_back` and `add_shortcuts`, which it hides in keyboard mode; in any other mode the chips
    /// are the hidden ones. The labels are text keys.
    std::vector<KeyChip> add_hints(const HintRow& row, std::initializer_list<KeyHint> hints);
    /// Select, back, garage and account.
    void add_list_hints(const HintRow& row = hint_row::kWithAccount);
    Group add_tab_keys(TabKeyPlaces places) const;

    /// Puts the screen's rules in force. Escape and the phone's back key press Back, and with a shortcut bar "c"
    /// opens the garage and "f" the account; `own_keys` names those of them that the screen keeps for itself.
    void start_keys(KeyRules rules = {}, const std::vector<std::string_view>& own_keys = {});

    const Button& back() const { return back_; }
    const ShortcutBar& shortcuts() const { return shortcuts_; }

private:
    const Button* button_for(std::string_view key) const;

    Scene& scene_;
    Layout layout_;
    Group content_, controls_, hints_;
    Button back_;
    ShortcutBar shortcuts_;
    bool accepts_taps_ = false;
};

}  // namespace kestrane
