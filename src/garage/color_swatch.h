// The colour square beside the preview, and the picker that it opens.
#pragma once

#include <functional>

#include "platform/core/geometry.h"
#include "shell/color_picker/color_picker.h"

namespace kestrane {
class Game;
class Scene;
}  // namespace kestrane

namespace kestrane::garage {

/// A member of its scene. A touch that ends on no control closes the picker.
class ColorSwatch {
public:
    /// `on_color` hears of the latest colour at most every 50 ms, however fast the player drags.
    ColorSwatch(Scene& scene, const Group& parent, std::function<void(Color)> on_color);
    /// Leaves word of an open picker to the swatch of the screen built anew in its scene's place, if it is.
    ~ColorSwatch();
    ColorSwatch(const ColorSwatch&) = delete;
    ColorSwatch& operator=(const ColorSwatch&) = delete;

    /// Shows a colour without reporting it. The picker must be closed.
    void set_color(Color color) const;
    void set_visible(bool visible) const;

    /// Opens or closes the picker, also while the square is hidden.
    void toggle();
    /// A change that has not been reported yet is reported first.
    void close_picker();
    /// Opens the picker again if it was open on the screen that this one was built anew from; for when the square
    /// shows the colour of the part that the player had chosen.
    void reopen_picker_if_carried();

    const Shape& square() const { return square_; }

private:
    void poll();

    Game& game_;
    Group group_;
    Shape square_;
    ColorPicker picker_;
    std::optional<Box> picker_place_;
    std::function<void(Color)> on_color_;
    Color reported_ = kBlack;
};

}  // namespace kestrane::garage
