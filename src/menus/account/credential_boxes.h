// The labelled boxes for nick and password. The password shows masked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/display/handle.h"
#include "shell/store/account_file.h"

namespace kestrane::menus {

enum class Credential { nick, password };

/// What a box or its echo shows for a text.
std::string shown_as(Credential which, const std::string& text);

class CredentialBoxes {
public:
    /// Of labels and boxes together, at scale 1.
    static constexpr Vec2 kSize{300, 166};

    /// `on_touched` hears of a release on a box.
    CredentialBoxes(const Group& parent, Vec2 top_left, double scale, std::string_view nick_label,
                    std::string_view password_label, std::function<void(Credential)> on_touched);

    const std::string& text(Credential which) const { return entry(which).text; }
    void set_text(Credential which, std::string text);

    AccountFile account() const { return {text(Credential::nick), text(Credential::password)}; }
    void set_account(const AccountFile& account);

    /// Frames the box that keys type into, if any.
    void set_frame(std::optional<Credential> which);

private:
    struct Entry {
        Shape textBox;
        Text defaultField;
        std::string text;
    };

    Entry& entry(Credential which) { return which == Credential::nick ? nick_ : password_; }
    const Entry& entry(Credential which) const { return which == Credential::nick ? nick_ : password_; }

    Entry nick_, password_;
};

}  // namespace kestrane::menus
