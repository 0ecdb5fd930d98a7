// The two small floating panels of the editor and the garage: one for a colour, one for the line size.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/geometry.h"
#include "platform/display/handle.h"
#include "shell/color_picker/color_spaces.h"

namespace kestrane {

class Game;

namespace color_picker {
class Panel;
}

struct ColorRequest {
    Node swatch;  ///< The panel opens beside it and keeps it filled with the colour.
    Color color;  ///< The colour to start from.
    /// Called at every change, while the player drags too. It must not close the picker.
    std::function<void(Color)> on_color;
    bool for_background = false;  ///< Offers white in place of black.
    /// Opens the panel beside this box of the screen instead, where the swatch's side would hide too much.
    std::optional<Box> beside;
};

/// At most one panel is open; it goes with the picker.
class ColorPicker {
public:
    /// Panels open on top of `parent`'s other children.
    ColorPicker(Game& game, Group parent);
    ~ColorPicker();

    /// Opens the colour panel, or closes it when it is open.
    void create(const ColorRequest& request);
    /// The same for the size panel, which writes `gWS.size` and `gWS.rounded` and then calls `on_change`.
    void createSize(const Node& icon, std::function<void()> on_change);
    void close();

    bool is_open() const { return panel_ != nullptr; }

private:
    enum class Showing { color, size };

    /// Closes what is open; true when the wanted panel is now to be built.
    bool toggle(Showing wanted);

    Game& game_;
    Group parent_;
    std::unique_ptr<color_picker::Panel> panel_;
    Showing showing_ = Showing::color;
};

}  // namespace kestrane
