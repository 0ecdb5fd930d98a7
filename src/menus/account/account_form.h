// The form for nick and password: beside the menu on a touch screen, a pop-up on a desktop. Keys work it on both.
#pragma once

#include <functional>
#include <optional>

#include "menus/account/keyboard_overlay.h"
#include "shell/ui/button.h"
#include "shell/ui/cover_layer.h"

namespace kestrane {
struct KeyEvent;
struct Layout;
}  // namespace kestrane

namespace kestrane::menus {

enum class AccountAction { sign_in, registration };

/// The left end of the row that holds the account's buttons.
Vec2 account_row(const Layout& layout);
/// One of the row's lettered buttons, such as "login.png", starting at `left`.
Button add_account_button(Game& game, const Group& parent, std::string_view picture, Vec2 left, Button::Action action);

class AccountForm {
public:
    /// Offline, the form is empty.
    AccountForm(Scene& scene, std::function<void(AccountAction)> on_submit);

    /// At once; its "okay" then does `action`.
    void open_for(AccountAction action);
    /// Fades in; escape closes it again.
    void open_by_key();
    void close();

    bool is_open() const;
    /// Beside the menu the form stands where the row's buttons and the free chest do, so they make way for it however
    /// it was opened; the pop-up has a backdrop of its own.
    bool covers_row() const { return is_open() && !pop_up_; }
    bool keyboard_shown() const { return keyboard_.is_shown(); }

    AccountFile typed() const { return boxes_ ? boxes_->account() : AccountFile(); }
    void fill(const AccountFile& account);

    /// While `busy`, the select key submits nothing.
    void on_key(const KeyEvent& key, bool busy);

private:
    /// From the top down.
    enum class Place { nick, password, register_button, sign_in_button };

    void build_beside_menu();
    void build_pop_up();
    void add_boxes(Vec2 top_left, double scale);
    void type(const KeyEvent& key);
    void focus(Place place);
    std::optional<Credential> focused_box() const;

    Scene& scene_;
    std::function<void(AccountAction)> on_submit_;
    /// The pop-up's backdrop dims the counters too.
    CoverLayer cover_;
    Group panel_;
    KeyboardOverlay keyboard_;
    std::optional<CredentialBoxes> boxes_;
    /// Of the pop-up.
    Button regb_, loginb_;
    AccountAction mode_ = AccountAction::sign_in;
    Place cursor_ = Place::nick;
    bool pop_up_ = false;
    bool login_menu_ = false;  ///< It was opened by key.
    bool nagat_leftShift_ = false;
};

}  // namespace kestrane::menus
