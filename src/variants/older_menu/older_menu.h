// The earlier main menu: its first-run files, a title, five picture buttons and an account panel that stays open
// while nobody is signed in.
#pragma once

#include "shell/scene.h"
#include "shell/ui/layout.h"
#include "variants/older_menu/older_account.h"

namespace kestrane::variants {

class OlderMenu : public Scene {
public:
    explicit OlderMenu(Game& game);

private:
    void add_title_and_footer();
    void add_theme();
    void add_buttons();
    void go_online();
    void say(std::string_view message);

    const Layout layout_;
    const Group themes_, content_;
    OlderAccount account_;
};

}  // namespace kestrane::variants
