/*
 * Builds the black strip with its three icon buttons, which hand a scene name to the caller's
 * `open`. The constructor picks phone or tablet measures from the layout, draws the strip and, if
 * needed, the flag, then lets `add_icon` make the buttons from left to right. Changing scene is
 * left to `open`.
 */
#include "shell/furniture/shortcut_bar.h"

#include "shell/game.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane {
namespace {

struct Measures {
    /// The first icon's centre, and the way to the next.
    Vec2 first_icon;
    double icon_step;
    double icon_size, pressed_icon_size;
    double caption_size, caption_drop;
    double flag_text_size;
};

constexpr Measures kPhone{{540, 425}, 90, 34, 40, 15, 26, 14};
constexpr Measures kTablet{{620, 441}, 70, 22, 27, 12, 18, 11};
constexpr double kPressedCaptionDrop = 2;
constexpr double kFlagWidth = 20;

/// A red strip at the bar's left end, while something new waits in the garage.
void add_new_flag(const Group& parent, const Box& bar, const Measures& measures) {
    const Vec2 centre{bar.left - kFlagWidth / 2, bar.centre().y};
    parent->add_rect(centre, {kFlagWidth, bar.height()}, kRed);
    add_text(parent, "NEW", centre, measures.flag_text_size)->rotation = 90;
}

Button add_icon(const Group& parent, Vec2 at, const Measures& measures, std::string_view picture,
                const std::string& caption_text, Button::Action action) {
    const Group group = parent->add_group(at);
    const Image icon = group->add_image(picture, {}, Vec2{measures.icon_size, measures.icon_size});
    const Text caption = add_text(group, caption_text, {0, measures.caption_drop}, measures.caption_size);
    // The transparent square takes the taps. It is one step wide, so neighbours meet without
    // overlapping, and it sits a little low to take in the caption.
    const Shape area =
        group->add_rect({0, measures.caption_drop / 4}, {measures.icon_step, measures.icon_step}, kTransparent);
    // Holding `measures` by reference works because both sets have static storage; a local set
    // would dangle once the bar is built.
    return Button(area, std::move(action), [icon, caption, &measures](bool pressed) {
        icon->color = pressed ? kPink : kWhite;
        // The scale is relative to the size the icon was added with: on the phone 40 / 34, about
        // 1.18.
        icon->set_scale(pressed ? measures.pressed_icon_size / measures.icon_size : 1);
        caption->set_scale(pressed ? kPressedScale : 1);
        caption->position.y = measures.caption_drop + (pressed ? kPressedCaptionDrop : 0);
    });
}

}  // namespace

ShortcutBar::ShortcutBar(Game& game, const Group& parent, const std::function<void(std::string_view)>& open)
    : group(parent->add_group()) {
    const Layout layout(game);
    const Measures& measures = layout.tablet ? kTablet : kPhone;
    const Box bar = Box::around(layout.right_button(), layout.button_size());
    group->add_image(game.language.get_btn("customize.png"), bar.centre(), bar.size())->color = kBlack;
    if (game.gWS.new_custom) add_new_flag(group, bar, measures);

    const auto add = [&](int place, std::string_view picture, std::string_view caption, std::string_view scene) {
        // On the phone, place 2 gives 540 + 2 * 90 = 720 before the layout moves it to the corner.
        const Vec2 at = layout.bottom_right(measures.first_icon + Vec2{measures.icon_step * place, 0});
        // The button keeps its own copy of `open`, since the constructor's argument may be gone by
        // the time of a tap. `scene` is a view, so it must name a lasting string, as the scene
        // constants do.
        return add_icon(group, at, measures, picture, game.language.get_text(caption), [open, scene] { open(scene); });
    };
    garage = add(0, "garage.png", "GARAGE", kGarageScene);
    store = add(1, "store.png", "STORE", kStoreScene);
    account = add(2, "profile.png", "ACCOUNT", kAccountScene);
}

}  // namespace kestrane
