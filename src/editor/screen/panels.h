// Where the editor's buttons stand. On a touch device: two panels that the corner toggles slide in, and two short
// rows while both are away. On a desktop: all of them at once, in a column at either edge.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/signal.h"
#include "platform/display/group.h"
#include "platform/time/scope.h"

namespace kestrane {
class Game;
class SceneManager;
}  // namespace kestrane

namespace kestrane::editor {

enum class Panel { left, right, left_row, right_row };

/// Cells count in buttons: on a touch device from the panel's toggle, on a desktop from the top of its column.
struct Place {
    Panel panel;
    Vec2 touch_cell, desktop_cell;

    Place beside(Vec2 cells) const { return {panel, touch_cell + cells, desktop_cell + cells}; }
};

struct ButtonActions {
    std::function<void()> on_press, on_release;
};

class Panels {
public:
    Panels(Game& game, const Group& parent);
    /// Leaves the open panel to the screen built anew in its scene's place, if it is.
    ~Panels();
    Panels(const Panels&) = delete;
    Panels& operator=(const Panels&) = delete;

    /// A finger came down on a button or lifted from one.
    Signal<> button_touched;
    Signal<Panel> toggle_tapped;

    /// An empty group at a place; what goes into it is centred on its origin.
    Group add_cell(const Place& place) const;
    /// The button's parent is its cell.
    Image add_button(const Place& place, std::string_view picture, ButtonActions actions);
    /// A picture over a button, as large as it or a share of that.
    Image add_overlay(const Image& button, std::string_view picture, double share = 1) const;
    /// An outlined square of colour on a button.
    Shape add_swatch(const Image& button) const;

    /// Opens the left or the right panel in place of the other, or closes it.
    void toggle(Panel panel);
    void close();
    /// On a desktop, always.
    bool is_open(Panel panel) const;

    bool on_desktop() const { return desktop_; }
    const Image& left_toggle() const { return left_toggle_; }

private:
    const Group& group_of(Panel panel) const { return groups_.at(static_cast<std::size_t>(panel)); }
    void add_side(const Group& parent, Panel panel, Panel row, Vec2 toggle_at, bool tablet);
    void guard(const Node& button);
    void show_open_panel();

    SceneManager& scenes_;
    bool desktop_;
    std::array<Group, 4> groups_;
    Image left_toggle_;
    std::optional<Panel> open_;
    Scope scope_;
};

}  // namespace kestrane::editor
