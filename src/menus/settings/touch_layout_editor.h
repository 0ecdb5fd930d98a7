// Lets the player drag the ride's four touch pads into place, and size them with a double tap.
#pragma once

#include "shell/scene.h"
#include "shell/store/setting_file.h"
#include "shell/store/touch_layout.h"

namespace kestrane::menus {

/// A tenth larger; after full size comes the smallest.
double next_pad_scale(double scale);

class TouchLayoutEditor : public Scene {
public:
    explicit TouchLayoutEditor(Game& game);
    /// Built anew for another shape of the window, the pads stay where the player has put them.
    ~TouchLayoutEditor() override;

private:
    void add_buttons();
    void add_pad(std::string_view picture, TouchPad& pad);
    void ask_to_reset();
    void save_and_leave();

    SettingFile settings_;
    TouchLayout pads_;
};

}  // namespace kestrane::menus
