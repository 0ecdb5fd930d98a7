// The screens that show the maker's other games: tiles whose pictures fade through four shots, each a way to the
// game's store page.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shell/scene.h"

namespace kestrane::variants {

struct MoreGame {
    std::string_view title;    ///< shown only where the table says so
    std::string_view package;  ///< the game's identifier in the store
};

struct MoreGamesLayout {
    std::string_view picture_folder;  ///< holds game1_1.png and on
    std::span<const Vec2> centres;
    Vec2 tile_size;
    std::optional<Vec2> shot_size;  ///< without it the pictures are shown at a share of their own
    double shot_share = 1;
    bool shows_titles = false;
    /// On a tablet the tiles shrink about the origin and move.
    double tablet_scale = 1;
    Vec2 tablet_shift;
    bool hides_hud = false;
};

/// The four-tile and the two-tile form.
extern const MoreGamesLayout kMoreGames, kMoreGamesTwoTiles;

/// The ticks of 80 ms at which a tile's shots change; the last restarts its count.
using TileMarks = std::array<int, 5>;

class MoreGamesScreen : public Scene {
public:
    MoreGamesScreen(Game& game, const MoreGamesLayout* layout);

private:
    struct Tile {
        std::array<Image, 4> shots;
        const TileMarks* marks;
        int ticks;
    };

    void add_tile(std::size_t index, const Group& tiles);
    void add_back();
    void tick(Tile& tile);
    void open_store(const MoreGame& game) const;

    const MoreGamesLayout& layout_;
    std::vector<Tile> tiles_;
};

}  // namespace kestrane::variants
