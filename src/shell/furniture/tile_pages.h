// Level tiles in pages of three by two, one page in view at a time, turned by swipes and walked by the arrow keys.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "shell/furniture/page_bar.h"
#include "shell/furniture/tile.h"
#include "shell/ui/key_navigation.h"

namespace kestrane {

class Scene;

/// A member of its scene. Tiles and pages count from 1.
class TilePages {
public:
    static constexpr int kColumns = 3;
    static constexpr int kTilesPerPage = 6;
    static constexpr double kPageWidth = 660;

    struct Options {
        /// The centre of the upper row.
        double top_y = 150;
        /// A tile was tapped, or chosen by key.
        std::function<void(int number)> on_open;
        /// For a list that builds its tiles as the pages turn. With this set, the key focus turns pages too.
        std::function<void(int page)> on_turn;
    };

    /// Opens where `remember_place` left the last list, and uses that memory up.
    TilePages(Scene& scene, const Group& parent, Options options);
    /// Built anew for another shape of the window, the list opens on the same page.
    ~TilePages();
    TilePages(const TilePages&) = delete;
    TilePages& operator=(const TilePages&) = delete;

    /// Of the whole list, built or not. Until it is set there is no page bar and no swiping.
    void set_tile_count(int count);
    /// Replaces a tile of that number.
    const LevelTile& add_tile(int number, std::string_view name);
    void remove_tile(int number);
    bool has_tile(int number) const { return tiles_.contains(number); }

    /// The arrows move the focus, and the select key opens the focused tile.
    void on_key(std::string_view key);
    /// A focus that stands on no tile first goes to the first of the page.
    void paint_focus();
    /// Those two, for a screen without further keys.
    KeyRules key_rules();

    /// Has the next list open at this one's offset.
    void remember_place() const;
    /// Has the next list begin with the focus on its first tile.
    void forget_focus() const;

    int page() const { return page_; }
    int page_count() const { return (tile_count_ + kTilesPerPage - 1) / kTilesPerPage; }
    /// Holds the tiles and the page bar.
    const Group& group() const { return group_; }
    const PageBar& page_bar() const { return page_bar_; }

    bool swipes_enabled = true;
    double turn_ms = 500;

private:
    struct Drag {
        int finger;
        double start_offset;
    };

    void on_touch(const TouchEvent& touch);
    void finish_drag(double distance);
    void turn_to(int page);
    void slide(double offset, double time_ms, Easing easing);
    void keep_in_view(int number);
    GridCursor& cursor() const;

    Scene& scene_;
    Options options_;
    Group group_, strip_;
    PageBar page_bar_;
    std::map<int, LevelTile> tiles_;
    int tile_count_ = 0;
    int page_ = 1;
    std::optional<Drag> drag_;
    Transition slide_;
    Tile focused_;
};

}  // namespace kestrane
