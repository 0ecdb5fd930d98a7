// The dark sheet that explains the editor's buttons and, on a desktop, its keys.
#pragma once

#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

class HelpOverlay {
public:
    /// Starts hidden. A tap on it closes it.
    HelpOverlay(Game& game, const Group& parent, bool for_object);
    HelpOverlay(const HelpOverlay&) = delete;
    HelpOverlay& operator=(const HelpOverlay&) = delete;

    /// Fades in or out; during a fade it does nothing.
    void toggle();
    bool is_shown() const { return view_->alpha > 0 || fade_.active(); }

private:
    Group view_;
    Scope scope_;
    Transition fade_;
};

}  // namespace kestrane::editor
