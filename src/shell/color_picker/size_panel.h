// The line size from 1 to 1000, on a bar and two step buttons, and the switch for rounded ends.
#pragma once

#include <functional>
#include <string>

#include "shell/color_picker/panel.h"

namespace kestrane {
class Texts;
}

namespace kestrane::color_picker {

class SizePanel : public Panel {
public:
    /// Writes to `size` and `rounded`, and then calls `on_change`.
    SizePanel(const Group& parent, const Texts& language, double& size, bool& rounded, std::function<void()> on_change);

private:
    void add_step_button(double x, int step);
    void set_size(double size);
    void repaint();

    double& size_;
    bool& rounded_;
    std::function<void()> on_change_;
    std::string on_, off_;  ///< The switch's words.
    Text number_, switch_label_;
};

}  // namespace kestrane::color_picker
