// The main menu's kind of button: an icon and a label on a black bar.
#pragma once

#include <string_view>

#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane {

struct MenuButton {
    /// At (0, 0); move it to slide the whole button.
    Group group;
    Shape bar;
    Text label;
    Image icon;
    /// Of label and icon while not pressed.
    Color tint = kWhite;
    /// From the bar's centre leftward.
    double label_offset = 0, icon_offset = 0;
};

/// `at` keeps its distance from the bottom right corner; `icon` is a file of the folder "button/".
MenuButton create_button(const Group& parent, const Layout& layout, Vec2 at, std::string_view label,
                         std::string_view icon, Color tint = kWhite);

/// The pressed or focused look, or the idle one.
void ss_btn_g(const MenuButton& button, bool pressed);

}  // namespace kestrane
