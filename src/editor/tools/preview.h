// What a tool shows of its work while the finger is still down.
#pragma once

#include <optional>
#include <vector>

#include "editor/document/document.h"

namespace kestrane::editor {

class Preview {
public:
    void show(std::vector<Item> items) {
        items_ = std::move(items);
        ++revision_;
    }
    void clear() {
        show({});
        offset = {};
        visible = true;
        link_from.reset();
        replaces.reset();
    }

    const std::vector<Item>& items() const { return items_; }
    /// Changes whenever the items do.
    int revision() const { return revision_; }

    Vec2 offset;  ///< Moves all the items, which is cheaper than showing them anew.
    bool visible = true;
    /// Set when the item is a portal's exit: its entry, from which a link runs to `offset`.
    std::optional<Vec2> link_from;
    std::optional<ItemId> replaces;  ///< An item of the drawing that is hidden meanwhile.

private:
    std::vector<Item> items_;
    int revision_ = 0;
};

}  // namespace kestrane::editor
