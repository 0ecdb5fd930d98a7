// The list of the published levels that are kept on this device. No menu leads here.
#pragma once

#include <vector>

#include "community/levels/saved_levels.h"
#include "shell/furniture/tile_pages.h"
#include "shell/scene.h"
#include "shell/ui/button.h"

namespace kestrane::community {

class SavedLevelsScreen : public Scene {
public:
    explicit SavedLevelsScreen(Game& game);

private:
    void add_tile(int number, const SavedLevel& level);
    void add_buttons();
    void open(int number);
    void leave_for(std::string_view scene);

    TilePages pages_;
    std::vector<SavedLevel> levels_;
    Text page_label_;
};

}  // namespace kestrane::community
