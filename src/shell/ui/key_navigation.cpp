/*
 * Passes each key that counts to the rules of the screen now in force. start_button_init swaps
 * those rules in, and on_key runs its checks in a fixed order: living screen, open dialog,
 * repeats, muted keys, Android's back, then keyboard mode.
 */
#include "shell/ui/key_navigation.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/dialog.h"

namespace kestrane {

KeyNavigation::KeyNavigation(Game& game) : game_(game) {
    game.platform.input.key.connect(game.platform.scope, [this](const KeyEvent& key) { on_key(key); });
}

void KeyNavigation::start_button_init(Lifetime screen, KeyRules rules) {
    screen_ = std::move(screen);
    rules_ = std::move(rules);
    const bool shows_focus = game_.gWS.load_pc || first_focus_ == FirstFocus::everywhere;
    // The rules are stored by now, so a painter that reads them through this object finds the new
    // ones.
    if (shows_focus && rules_.paint_focus) rules_.paint_focus();
}

void KeyNavigation::on_key(const KeyEvent& key) {
    if (!screen_.alive() || game_.dialog.is_open()) return;
    if (key.repeat && !keys::is_arrow(key.name)) return;
    // Stands before the back rule, so a muted back key does not leave the screen either.
    if (muted(key.name)) return;
    // A copy, since a rule may put others in force.
    const KeyRules rules = rules_;

    const bool goes_back = key.pressed() && (key.name == keys::back || key.name == keys::pause);
    // Where this does not apply, as on a desktop, the key falls through to the ordinary rules
    // below.
    if (goes_back && rules.back && game_.platform.system.device.is_android()) return rules.back();

    if (!game_.gWS.gamepad || game_.gWS.tutorial_show) return;
    // Whatever is not a release goes to key_down, held arrows included.
    if (const auto& rule = key.released() ? rules.key_up : rules.key_down) rule(key.name);
}

bool KeyNavigation::muted(std::string_view key) const {
    const std::string_view scene = game_.platform.scenes.current_name();
    return std::ranges::any_of(muted_, [&](const MutedKey& muted) {
        return muted.key == key && (muted.scene.empty() || muted.scene == scene);
    });
}

}  // namespace kestrane
