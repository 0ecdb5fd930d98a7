#include "menus/main_menu/contact_strip.h"

#include "platform/runtime/platform.h"
#include "shell/game.h"
#include "shell/ui/button.h"
#include "shell/ui/layout.h"

namespace kestrane::menus {
namespace {

struct Contact {
    std::string_view icon;
    /// Its name among the settings' links.
    const char* link;
};

constexpr Contact kSocial{"more/social-icon.png", "social"};
constexpr Contact kChat{"more/chat-icon.png", "chat"};
constexpr Contact kMail{"more/mail-icon.png", "mail"};
constexpr Contact kRussianSocial{"more/social-ru-icon.png", "social_ru"};
constexpr Contact kOtherSocial{"more/social2-icon.png", "social2"};

constexpr double kIconScale = 0.21;
constexpr double kIconPitch = 50;
constexpr Vec2 kPhonePlace{41, 428}, kTabletPlace{37, 166};
constexpr double kTabletScale = 0.8;

}  // namespace

void add_contact_strip(Game& game, const Group& parent) {
    const Layout layout(game);
    const Group strip =
        parent->add_group(layout.tablet ? layout.top_left(kTabletPlace) : layout.bottom_left(kPhonePlace));
    if (layout.tablet) strip->set_scale(kTabletScale);

    double x = 0;
    for (const Contact& contact : {kSocial, kChat, kMail, game.language.russian() ? kRussianSocial : kOtherSocial}) {
        const Image icon = strip->add_image(contact.icon, {x, 0});
        icon->set_scale(kIconScale);
        Button(icon, [&platform = game.platform, contact] {
            const std::string address = platform.settings.link(contact.link);
            if (!address.empty()) platform.system.open_link(address);
        });
        x += kIconPitch;
    }
}

}  // namespace kestrane::menus
