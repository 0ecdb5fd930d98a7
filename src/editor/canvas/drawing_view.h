// Shows a document's items. Only those near the screen have display objects, so a frame costs the same however
// large the level is.
#pragma once

#include <map>
#include <optional>

#include "editor/canvas/item_view.h"
#include "editor/document/document.h"

namespace kestrane::editor {

class DrawingView {
public:
    /// `world` follows the camera.
    DrawingView(Document& document, const Group& world);

    /// Once a frame: the part of the world that is on screen, and an item that a preview stands in for.
    void update(const Box& in_view, std::optional<ItemId> hidden);

    const ItemLayers& layers() const { return layers_; }

private:
    bool has_loaded(const Box& in_view) const;
    void load_around(const Box& in_view);
    void on_item_changed(ItemId id);
    void set_visible(std::optional<ItemId> id, bool visible);

    const Document& document_;
    ItemLayers layers_;
    std::map<ItemId, ItemView> views_;
    Box loaded_;
    std::optional<ItemId> hidden_;
    LifetimeOwner lifetime_;
};

}  // namespace kestrane::editor
