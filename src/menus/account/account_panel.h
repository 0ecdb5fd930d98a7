// The main menu's account row: register, sign in by hand or from the saved account, sign out.
#pragma once

#include "menus/account/account_form.h"
#include "menus/account/account_requests.h"

namespace kestrane::menus {

/// A member of the menu. Offline it shows nothing and asks nothing.
class AccountPanel {
public:
    explicit AccountPanel(Scene& scene);

    const AccountForm& form() const { return form_; }

    void on_key(const KeyEvent& key);

private:
    void build_row();
    void enter();
    /// Makes the row show the state of things, which a reply to an earlier visit's request may change too.
    void refresh();

    void submit(AccountAction action);
    void registerbF(const AccountFile& account);
    void sign_inbF(const AccountFile& account);
    void sign_inbFlogin();
    void log_outbF();
    void send_sign_in(const AccountFile& account, const VerdictHandler& on_verdict);

    Scene& scene_;
    Game& game_;
    Group signed_out_, signed_in_;
    Text welcome_;
    Button log_outb_;
    AccountForm form_;
    Text wait_t_;
};

}  // namespace kestrane::menus
