// The dark sheet that explains the editor's buttons and, on a desktop, its keys. It stands open again on a screen
// built anew for another shape of the window.
#pragma once

#include "editor/screen/tool_choice.h"
#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

struct HelpStyle {
    bool for_object = false;        ///< Explains only the buttons that an object has.
    ToolSet tools = kEveryTool;     ///< Its keys list only what takes up these tools.
    bool words_as_written = false;  ///< Its button texts and hints are the same in every language.
    /// Touches go through it to what lies below, and the screen closes it; otherwise a tap on it closes it and goes
    /// no further.
    bool passes_touches = false;
};

class HelpOverlay {
public:
    /// Starts hidden, or shown at once where the screen that this one was built anew from showed it.
    HelpOverlay(Game& game, const Group& parent, HelpStyle style);
    /// Leaves word that it is open to the screen built anew in its scene's place, if it is.
    ~HelpOverlay();
    HelpOverlay(const HelpOverlay&) = delete;
    HelpOverlay& operator=(const HelpOverlay&) = delete;

    /// Fades in or out; during a fade it does nothing.
    void toggle();
    /// Fades out, also while it is still fading in.
    void close();
    bool is_shown() const { return view_->alpha > 0 || fade_.active(); }

private:
    Game& game_;
    Group view_;
    Scope scope_;
    Transition fade_;
    bool open_ = false;  ///< Shown or fading in.
};

}  // namespace kestrane::editor
