// Hue, saturation and brightness bars, two fixed colours and three that the player keeps.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/time/scope.h"
#include "shell/color_picker/color_spaces.h"
#include "shell/color_picker/panel.h"

namespace kestrane {
class Texts;
}

namespace kestrane::color_picker {

class ColorPanel : public Panel {
public:
    using SavedColors = std::array<Color, 3>;

    /// `plain` is the first of the fixed colours.
    ColorPanel(const Group& parent, const Texts& language, Clock& clock, Color color, Color plain, SavedColors& saved,
               std::function<void(Color)> on_color);

private:
    /// A bar moves in whole degrees or percent.
    void add_bar(std::size_t row, double& value, double range);
    void add_fixed_square(double x, Color color);
    void add_saved_square(std::size_t slot);
    void highlight(std::optional<std::size_t> slot);

    void set_from(Color color);
    void choose(Color color);
    void repaint();

    double hue_ = 0, saturation_ = 100, brightness_ = 100;  ///< Degrees; percent.
    Color color_;
    SavedColors& saved_;
    std::function<void(Color)> on_color_;

    std::string heading_words_;
    Text heading_;
    Shape saturation_bar_, brightness_bar_;
    std::array<Shape, 3> knobs_, saved_squares_;
    Scope scope_;
    Timer hold_;
};

}  // namespace kestrane::color_picker
