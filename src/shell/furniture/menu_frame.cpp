/*
 * Assembles what menu screens share: backdrop, title, back button, shortcuts, key hints and key
 * handling. A screen adds its back button and shortcuts first, since the hints hide them and the
 * keys press them. Taps and keys thus end in the same button actions, with the same sounds and
 * scene changes.
 */
#include "shell/furniture/menu_frame.h"

#include "shell/furniture/backdrop.h"
#include "shell/hud.h"
#include "shell/scene.h"
#include "shell/sounds.h"

namespace kestrane {
namespace {

constexpr double kTapGateMs = 100;

}  // namespace

MenuFrame::MenuFrame(Scene& scene, std::string_view title, GlitchBarLengths bars)
    : scene_(scene),
      layout_(scene.game()),
      content_(scene.view()->add_group()),
      controls_(scene.view()->add_group()),
      hints_(scene.view()->add_group()) {
    Game& game = scene.game();
    add_backdrop(scene, bars);
    add_title_bar(controls_, layout_, title);
    hints_->visible = game.gWS.gamepad;
    if (!scene.unseen()) {
        game.hud.show();
        game.sounds.fade_in_menu_music();
    }
    // The timer keeps `this`, as do the button and key callbacks, so the frame must not move once
    // built.
    scene.scope().after(kTapGateMs, [this] { accepts_taps_ = true; });
}

void MenuFrame::add_back(std::function<void()> action) {
    back_ = add_button("back_r.png", layout_.left_button(), [this, action = std::move(action)] {
        scene_.game().sounds.menu_no_play();
        action();
    });
}

void MenuFrame::add_shortcuts(Perexod way_back, const std::function<void(std::string_view)>& before_leaving) {
    Game& game = scene_.game();
    shortcuts_ = ShortcutBar(game, controls_, [this, &game, way_back, before_leaving](std::string_view next_scene) {
        game.sounds.menu_yes_play();
        // Set before the screen's own callback, which can therefore still replace it, and before
        // the scene changes.
        game.gWS.perexod = way_back;
        if (before_leaving) before_leaving(next_scene);
        scene_.change_scene(next_scene);
    });
}

Button MenuFrame::add_button(std::string_view picture, Vec2 at, Button::Action action) const {
    const Image image = controls_->add_image(scene_.game().language.get_btn(picture), at, layout_.button_size());
    return Button(image, std::move(action));
}

std::vector<KeyChip> MenuFrame::add_hints(const HintRow& row, std::initializer_list<KeyHint> hints) {
    std::vector<KeyChip> chips = add_h_b(hints_, layout_, row, hints);
    // The chips arrive carrying text keys, which are swapped here for the player's language.
    for (const KeyChip& chip : chips) chip.txt->text = scene_.game().language.get_text(chip.txt->text);
    // Buttons and hints take turns: when the hints show, the back button and shortcuts are hidden.
    // Both must already have been added.
    back_.node()->visible = shortcuts_.group->visible = !hints_->visible;
    return chips;
}

void MenuFrame::add_list_hints(const HintRow& row) {
    add_hints(row, {{keys::yes, "select"}, {keys::pause, "back"}, {keys::camera, "customize"}, {keys::f, "account"}});
}

Group MenuFrame::add_tab_keys(TabKeyPlaces places) const {
    // The qualified name reaches the free function; unqualified, it would find this method
    // instead.
    return kestrane::add_tab_keys(hints_, places);
}

void MenuFrame::start_keys(KeyRules rules, const std::vector<std::string_view>& own_keys) {
    if (!rules.back) rules.back = [this] { back_.press(); };
    // A key listed in `own_keys` skips the frame's buttons and goes to the screen's rule. So does
    // a key whose button was never added, or one that has no button.
    rules.key_down = [this, own_keys, own_rule = std::move(rules.key_down)](std::string_view key) {
        const bool is_own = std::find(own_keys.begin(), own_keys.end(), key) != own_keys.end();
        if (const Button* button = button_for(key); button && button->node() && !is_own) return button->press();
        if (own_rule) own_rule(key);
    };
    scene_.game().Kn.start_button_init(scene_.scope(), std::move(rules));
}

// The button returned may have no node yet, so the caller has to check that before pressing it.
const Button* MenuFrame::button_for(std::string_view key) const {
    if (key == keys::pause || key == keys::back) return &back_;
    if (key == keys::camera) return &shortcuts_.garage;
    if (key == keys::f) return &shortcuts_.account;
    return nullptr;
}

}  // namespace kestrane
