#include "menus/account/credential_boxes.h"

#include "shell/ui/button.h"
#include "shell/ui/look.h"

namespace kestrane::menus {
namespace {

constexpr Vec2 kBoxSize{CredentialBoxes::kSize.x, 48};
constexpr Color kBoxColor = Color::grey(0.901);
constexpr double kTextMargin = 8;
constexpr double kLabelY = 14, kBoxY = 56;
constexpr double kPasswordDrop = 86;
constexpr double kFrameWidth = 2;
constexpr char kMask = '*';

}  // namespace

std::string shown_as(Credential which, const std::string& text) {
    return which == Credential::password ? std::string(text.size(), kMask) : text;
}

CredentialBoxes::CredentialBoxes(const Group& parent, Vec2 top_left, double scale, std::string_view nick_label,
                                 std::string_view password_label, std::function<void(Credential)> on_touched) {
    const Group group = parent->add_group(top_left);
    group->set_scale(scale);

    const auto add_entry = [&](Credential which, std::string_view label, double top) {
        add_text(group, label, {0, top + kLabelY}, 24, kBlack, Align::left);
        Entry& made = entry(which);
        made.textBox = group->add_rect({kBoxSize.x / 2, top + kBoxY}, kBoxSize, kBoxColor);
        made.defaultField = add_text(group, "", {kTextMargin, top + kBoxY}, 28, kBlack, Align::left);
        made.defaultField->fit_width = kBoxSize.x - 2 * kTextMargin;
        const auto touched = [on_touched, which] { on_touched(which); };
        Button(made.textBox, touched, [](bool) {});
    };
    add_entry(Credential::nick, nick_label, 0);
    add_entry(Credential::password, password_label, kPasswordDrop);
}

void CredentialBoxes::set_text(Credential which, std::string text) {
    entry(which).defaultField->text = shown_as(which, text);
    entry(which).text = std::move(text);
}

void CredentialBoxes::set_account(const AccountFile& account) {
    set_text(Credential::nick, account.nick);
    set_text(Credential::password, account.password);
}

void CredentialBoxes::set_frame(std::optional<Credential> which) {
    nick_.textBox->set_stroke(which == Credential::nick ? kFrameWidth : 0, kPink);
    password_.textBox->set_stroke(which == Credential::password ? kFrameWidth : 0, kPink);
}

}  // namespace kestrane::menus
