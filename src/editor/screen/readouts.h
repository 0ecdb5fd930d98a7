// The texts along the top of the editor: the tool, the last line's extent, the number of lines and the zoom.
#pragma once

#include "platform/display/group.h"

namespace kestrane {
class Game;
}

namespace kestrane::editor {

struct Workbench;

class Readouts {
public:
    Readouts(const Game& game, const Group& parent, const Workbench& bench);

    /// Once a frame.
    void update(bool with_line_count) const;

private:
    const Game& game_;
    const Workbench& bench_;
    Text tool_, dx_, dy_, line_count_, zoom_;
};

}  // namespace kestrane::editor
