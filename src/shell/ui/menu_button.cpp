/*
 * Builds the parts of a button once and leaves their scale, colour and the sideways place of label
 * and icon to ss_btn_g(), which is called for each change of look.
 */
#include "shell/ui/menu_button.h"

namespace kestrane {
namespace {

struct Measures {
    double icon_size, icon_offset, label_size, label_offset;
};

constexpr Measures kPhone{35, 130, 38, 96};
constexpr Measures kTablet{28, 95, 28, 70};
constexpr double kLabelRaise = 2;
constexpr double kPressedShift = 10;

}  // namespace

MenuButton create_button(const Group& parent, const Layout& layout, Vec2 at, std::string_view label,
                         std::string_view icon, Color tint) {
    const Measures& measures = layout.tablet ? kTablet : kPhone;
    const Vec2 centre = layout.bottom_right(at);

    MenuButton button{.tint = tint, .label_offset = measures.label_offset, .icon_offset = measures.icon_offset};
    button.group = parent->add_group();
    button.bar = button.group->add_rect(centre, layout.button_size(), kBlack);
    button.label = add_text(button.group, label, centre - Vec2{0, kLabelRaise}, measures.label_size, tint, Align::left);
    button.icon =
        button.group->add_image("button/" + std::string(icon), centre, Vec2{measures.icon_size, measures.icon_size});
    // Label and icon still stand at the bar's centre here; this call moves them out to their
    // offsets.
    ss_btn_g(button, false);
    return button;
}

void ss_btn_g(const MenuButton& button, bool pressed) {
    const double scale = pressed ? kPressedScale : 1;
    // Reckoned from the bar, which stays put, so repeated calls do not add up. On a phone the icon
    // moves from 130 to 140 points left of the bar's centre, while the grown bar's left edge goes
    // from 162 to 178.2.
    const double x = button.bar->position.x - (pressed ? kPressedShift : 0);
    button.bar->set_scale(scale);
    button.label->set_scale(scale);
    button.icon->set_scale(scale);
    button.label->color = button.icon->color = pressed ? kPink : button.tint;
    button.label->position.x = x - button.label_offset;
    button.icon->position.x = x - button.icon_offset;
}

}  // namespace kestrane
