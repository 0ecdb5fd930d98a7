// The row of icons that lead to the maker's pages.
#pragma once

#include "platform/display/handle.h"

namespace kestrane {
class Game;
}

namespace kestrane::menus {

void add_contact_strip(Game& game, const Group& parent);

}  // namespace kestrane::menus
