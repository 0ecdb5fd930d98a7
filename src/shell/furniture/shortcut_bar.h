// The black bar in the bottom right corner of the list screens, with the ways to the garage, shop and account.
#pragma once

#include <functional>
#include <string_view>

#include "shell/ui/button.h"

namespace kestrane {

class Game;

struct ShortcutBar {
    ShortcutBar() = default;
    /// `open` gets the name of the scene that an icon leads to.
    ShortcutBar(Game& game, const Group& parent, const std::function<void(std::string_view scene)>& open);

    static constexpr std::string_view kGarageScene = "customize";
    static constexpr std::string_view kStoreScene = "Store";
    static constexpr std::string_view kAccountScene = "selectAccount";

    Group group;
    Button garage, store, account;
};

}  // namespace kestrane
