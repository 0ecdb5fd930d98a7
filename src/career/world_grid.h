// The career's 24 worlds on a scrolling strip, one page for each tier. Medal points open them.
#pragma once

#include <vector>

#include "platform/widgets/scroll_view.h"
#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tile.h"
#include "shell/scene.h"
#include "shell/state/career_table.h"

namespace kestrane::career {

class WorldGrid : public Scene {
public:
    explicit WorldGrid(Game& game);
    /// Built anew for another shape of the window, the strip stays where it was scrolled.
    ~WorldGrid() override;

private:
    void add_tile(const CareerWorld& world);
    bool is_locked(const CareerWorld& world) const;
    void open(const CareerWorld& world);
    void leave_for(std::string_view scene);

    void on_key(std::string_view key);
    void paint_focus();

    MenuFrame frame_;
    ScrollView strip_;
    /// As the head-up display had them on entry, with the medals of the last rides, or as the medal files sum them,
    /// whichever is more.
    int medal_points_;
    std::vector<Tile> tiles_;
    Tile focused_;
};

}  // namespace kestrane::career
