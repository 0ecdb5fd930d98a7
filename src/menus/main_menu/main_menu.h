// The hub of the game: five buttons, the free chest and the account row.
#pragma once

#include <optional>
#include <vector>

#include "menus/account/account_panel.h"
#include "menus/main_menu/free_chest.h"
#include "shell/scene.h"
#include "shell/ui/menu_button.h"

namespace kestrane::menus {

class MainMenu : public Scene {
public:
    explicit MainMenu(Game& game);

private:
    struct Entry {
        MenuButton look;
        Button button;
    };

    void add_title_and_footer();
    void add_entries();
    void add_entry(std::string_view label_key, std::string_view icon, Button::Action action, Color tint = kWhite);
    void start_keys();
    void on_key(std::string_view key);
    void paint_focus();
    void follow_account();

    /// Each says why not, if not.
    bool server_reachable();
    bool build_accepted();

    void open_store();
    void ask_to_exit();

    const Layout layout_;
    /// Below the account's layers.
    const Group content_;
    std::vector<Entry> entries_;
    std::optional<FreeChest> chest_;
    AccountPanel account_;
    Text account_hint_;
    bool focus_shown_ = false;
};

}  // namespace kestrane::menus
