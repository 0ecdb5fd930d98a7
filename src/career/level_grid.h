// The levels of one career world, with their bests and medals. Showing it brings the world's medal file up to date.
#pragma once

#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tile_pages.h"
#include "shell/scene.h"
#include "shell/state/career_table.h"

namespace kestrane::career {

class LevelGrid : public Scene {
public:
    explicit LevelGrid(Game& game);

private:
    void add_tile(int number);
    bool is_locked(int number) const { return number > OpenLev_ + 1; }
    void open(int number);

    const CareerWorld& world_;
    /// The highest level finished, counted within the world.
    int OpenLev_;
    MenuFrame frame_;
    TilePages pages_;
};

}  // namespace kestrane::career
