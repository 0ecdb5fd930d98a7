// Darkens the screen for the on-screen keyboard while a nick or a password is typed, and echoes it in large letters.
#pragma once

#include "menus/account/credential_boxes.h"
#include "shell/keyboard/on_screen_keyboard.h"
#include "shell/ui/cover_layer.h"

namespace kestrane {
class Scene;
}

namespace kestrane::menus {

class KeyboardOverlay {
public:
    explicit KeyboardOverlay(Scene& scene);

    /// Rises above all else in the scene. OK puts the text into the box; CANCEL drops it.
    void edit(CredentialBoxes& boxes, Credential which);
    /// Also while it is fading.
    bool is_shown() const;

private:
    void close();

    Scene& scene_;
    /// Its backdrop dims the counters too.
    CoverLayer cover_;
    Group layer_;
    Text defaultField_;
    OnScreenKeyboard keyboard_;
};

}  // namespace kestrane::menus
