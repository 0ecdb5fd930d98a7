// A screen that shows the sticky-header list at work: the career's levels, grouped by cup.
#pragma once

#include <optional>

#include "shell/furniture/menu_frame.h"
#include "shell/scene.h"
#include "variants/list_view/sticky_list.h"

namespace kestrane::variants {

class ListViewScene : public Scene {
public:
    explicit ListViewScene(Game& game);

    const StickyList& list() const { return *list_; }
    /// The title of the row tapped last.
    const std::string& chosen() const { return chosen_->text; }

private:
    MenuFrame frame_;
    std::optional<StickyList> list_;
    Text chosen_;
};

}  // namespace kestrane::variants
