// What the tools show over the drawing: the preview of their work, the selection frame and the way/portal switch.
#pragma once

#include "editor/canvas/item_view.h"
#include "editor/tools/tools.h"

namespace kestrane::editor {

class ToolOverlay {
public:
    /// Goes on top of `world`, which follows the camera.
    ToolOverlay(Tools& tools, const Group& world);

    /// Once a frame.
    void update();
    void set_frame_visible(bool visible) { frame_->alpha = visible ? 1 : 0; }

private:
    void update_preview(const Preview& preview);
    void update_selection(const Selection& selection);

    Tools& tools_;
    Line preview_link_;
    Group preview_;
    ItemLayers preview_layers_;
    int preview_revision_ = 0;
    Shape frame_;
    Line switch_link_;
    Image switch_;
};

}  // namespace kestrane::editor
