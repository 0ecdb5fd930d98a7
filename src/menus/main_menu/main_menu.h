// The hub of the game: five buttons, the free chest and the account row.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "menus/account/account_panel.h"
#include "menus/main_menu/free_chest.h"
#include "shell/scene.h"
#include "shell/server/probes.h"
#include "shell/ui/menu_button.h"

namespace kestrane::menus {

class MainMenu : public Scene {
public:
    explicit MainMenu(Game& game);

    /// Not while a chest opens: it has taken the hour, and its reward comes with its lid. Nor while the account form is
    /// open, which holds what the player is typing.
    Reshaping reshaping() const override;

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

    /// Runs `then` at the frame when the game server's host has answered, or says why not. While one probe is on its
    /// way, another press does nothing.
    void when_reachable(std::function<void()> then);
    /// Says why not, if not.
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
    ProbeHandle probe_;
};

}  // namespace kestrane::menus
