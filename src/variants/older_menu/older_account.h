// The older main menu's account panel: always open while nobody is signed in, with its own buttons and the older
// account scripts.
#pragma once

#include <optional>

#include "menus/account/credential_boxes.h"
#include "menus/account/keyboard_overlay.h"
#include "shell/ui/button.h"

namespace kestrane {
class Scene;
}

namespace kestrane::variants {

class OlderAccount {
public:
    /// Offline it shows nothing. Registering and signing out leave for the live main menu.
    OlderAccount(Scene& scene, const Group& parent);
    OlderAccount(const OlderAccount&) = delete;
    OlderAccount& operator=(const OlderAccount&) = delete;

    bool keyboard_shown() const { return keyboard_.is_shown(); }

private:
    void register_typed();
    void sign_in_with(const AccountFile& account);
    void show_signed_in();
    /// Its texts are the older screens' own, in English.
    void say(std::string_view message);

    Scene& scene_;
    Game& game_;
    Group panel_, strip_;
    Text welcome_, waiting_;
    std::optional<menus::CredentialBoxes> boxes_;
    menus::KeyboardOverlay keyboard_;
};

}  // namespace kestrane::variants
