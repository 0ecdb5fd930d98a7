/*
 * Turns the code that a scene left in the game state into the name of the scene to go back to;
 * CupScreen, for instance, sets selectworld before it opens the garage, which gives
 * "selectlevelWorld".
 */
#include "shell/way_back.h"

namespace kestrane {

std::string_view scene_before(Perexod perexod) {
    switch (perexod) {
        case Perexod::playlevels: return "selectlevelGame";
        case Perexod::career:
        case Perexod::selectworld: return "selectlevelWorld";
        case Perexod::challenge: return "selectChallenge";
        case Perexod::online: return "selectlevelInet";
        case Perexod::favorites: return "selectlevelUser";
        case Perexod::selectCommunity: return "selectCommunity";
        case Perexod::selectOnline: return "selectOnlineLevel";
        case Perexod::editor: return "selectlevelEdit";
        case Perexod::editor_obj: return "selectobjectEdit";
        default: return "menu";
    }
}

}  // namespace kestrane
