/*
 * Mirrors the state of the tools in display nodes that are created once and then moved, shown or
 * hidden. `update` reads the preview and the selection afresh on each call, and only the switch
 * acts back on the tools. Offsets and visibility are set every time, while the preview's items are
 * rebuilt only when its revision has changed.
 */
#include "editor/canvas/tool_overlay.h"

#include "shell/ui/look.h"

namespace kestrane::editor {
namespace {

constexpr Vec2 kSwitchSize{40, 40};
constexpr Vec2 kSwitchOffset{50, -50};

}  // namespace

ToolOverlay::ToolOverlay(Tools& tools, const Group& world)
    : tools_(tools),
      preview_link_(add_link(world, {}, {})),
      preview_(world->add_group()),
      preview_layers_(preview_),
      frame_(world->add_rect({}, {}, kTransparent)),
      switch_link_(add_link(world, {}, {})),
      switch_(world->add_image("switch.png", {}, kSwitchSize)) {
    frame_->set_stroke(2, kPink);
    switch_->on_touch([this](const TouchEvent& touch) {
        // Only the press flips the switch; moves and the release of the same touch must not flip
        // it again.
        if (touch.phase != TouchPhase::began) return true;
        touch.take_focus();
        tools_.selection().flip_switch();
        return true;
    });
}

void ToolOverlay::update() {
    update_preview(tools_.bench().preview);
    update_selection(tools_.selection());
}

void ToolOverlay::update_preview(const Preview& preview) {
    preview_->position = preview.offset;
    preview_->visible = preview.visible;
    preview_link_->visible = preview.link_from.has_value();
    if (preview.link_from) preview_link_->points = {*preview.link_from, preview.offset};

    // Stores the new revision and compares the old one in a single step. A preview still at
    // revision 0 counts as already shown.
    if (std::exchange(preview_revision_, preview.revision()) == preview.revision()) return;
    preview_layers_.clear();
    for (const Item& item : preview.items()) {
        preview.link_from ? ItemView().show_as_exit(item, preview_layers_) : ItemView().show(item, preview_layers_);
    }
}

void ToolOverlay::update_selection(const Selection& selection) {
    const Item* item = selection.item();
    frame_->visible = item != nullptr;
    switch_->visible = switch_link_->visible = selection.has_switch();
    // Visibility is settled above, so losing the selection still hides the frame and the switch.
    if (!item) return;
    // For a portal this frames the selected end alone, not both.
    const Box bounds = item->bounds(selection.end()).grown(1);
    frame_->position = bounds.centre();
    frame_->size = bounds.size();
    switch_->position = bounds.centre() + kSwitchOffset;
    switch_link_->points = {switch_->position, bounds.centre()};
}

}  // namespace kestrane::editor
