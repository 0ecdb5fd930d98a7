// The pause menu and the end menus over a ride: the column of Resume, Restart, Next, Quit and the level's own
// button, the row of icons beneath the result, the key hints, and the keyboard's highlight.
#pragma once

#include <functional>
#include <optional>

#include "platform/display/group.h"
#include "race/end/rules.h"
#include "ride/ride.h"
#include "shell/ui/button.h"

namespace kestrane {
struct KeyEvent;
struct KeyHint;
}  // namespace kestrane

namespace kestrane::race {

/// What the entries do that are not the ride's own. An empty one leaves its element out.
struct MenuActions {
    std::function<void()> next, third, leaderboard, replay, subscribe, like, download;
};

class EndMenus {
public:
    EndMenus(ride::Ride& ride, MenuActions actions);
    EndMenus(const EndMenus&) = delete;
    EndMenus& operator=(const EndMenus&) = delete;

    /// Set before an end menu opens.
    EndFinal endfinal = EndFinal::more;

    /// The icons under the result; they can be slid in as one.
    const Group& icon_row() const { return icon_row_; }
    const Image& like_icon() const { return like_; }
    const Text& like_count() const { return like_count_; }
    const Image& subscribe_icon() const { return subscribe_; }
    /// Where a message about an icon's press rises from.
    Vec2 beside(const Image& icon) const;

    /// The highlight back on the first entry.
    void highlight_first();
    /// Quits, and so returns to the screen that the ride was entered from.
    void quit();

private:
    struct Entry {
        race::Entry entry;
        Node node;
        Button button;
    };

    void add_column();
    void add_third();
    void add_icons();
    void add_key_hints();
    void show_end_hints();
    void lay_hints(const Group& layer, const std::vector<KeyHint>& hints) const;
    Image add_icon(std::string_view picture, const std::function<void()>& action);
    void add_entry(race::Entry entry, std::string_view picture, std::function<void()> action);
    void place_column(ride::Menu menu);
    void place_icons();

    void on_menu(ride::Menu menu);
    void follow_shape();
    void show_buttons();
    void paint_focus() const;
    void on_key(const KeyEvent& key);
    void press(race::Entry entry) const;
    bool acts_in_menu() const;
    bool allows(race::Entry entry) const;

    ride::Ride& ride_;
    RideKind kind_;
    MenuActions actions_;
    Group column_, icon_row_, pause_hints_, end_hints_;
    std::vector<Entry> entries_;
    std::optional<Text> third_text_;  ///< The author's nick on its bar.
    Image leaderboard_, replay_, subscribe_, like_;
    std::vector<Image> icons_;  ///< In their order along the row.
    Text like_count_;
};

}  // namespace kestrane::race
