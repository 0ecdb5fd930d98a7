// The garage's fixed furniture: title, music, tab rows, preview, arrows, Back, the mode button, and their keys.
#pragma once

#include <functional>

#include "garage/tabs.h"
#include "ride/figure/figure.h"
#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tab_row.h"

namespace kestrane::garage {

/// A member of its scene. It only reports what the player asks for; the scene decides, and tells it what to show.
class GarageFrame {
public:
    struct Requests {
        std::function<void(const Tab&)> open_tab;
        std::function<void()> switch_mode;
        /// -1 for the previous vehicle, 1 for the next.
        std::function<void(int step)> change_vehicle;
        /// Just before Back leaves the scene.
        std::function<void()> leave;
        /// A key that is none of the frame's.
        std::function<void(std::string_view key)> other_key;
    };

    /// With `tabs_need_row` off, q and e step the tabs whatever the garage shows.
    GarageFrame(Scene& scene, Requests requests, GlitchBarLengths bars = {}, bool tabs_need_row = true);
    GarageFrame(const GarageFrame&) = delete;
    GarageFrame& operator=(const GarageFrame&) = delete;

    /// Shows the tab as the open one, with its mode's row and labels, and notes it in the game state.
    void select(const Tab& tab);
    /// Whether the row goes on past its first tab.
    void show_part_tabs(bool shown);
    /// Draws the stored look on the current vehicle.
    void draw_preview(LookCopy copy = LookCopy::in_effect);

    const ride::Figure& preview() const { return figure_; }
    const Group& content() const { return frame_.content(); }
    const Group& rider_tabs() const { return rider_row_.group(); }
    Node mode_button() const { return mode_button_.node(); }
    const Node& next_arrow() const { return next_arrow_; }

private:
    TabRow add_row(GarageMode mode);
    Node add_arrow(int step);
    void add_mode_button();
    void add_key_hints();
    void on_key(std::string_view key);
    void step_tab(int step);
    void leave();

    Scene& scene_;
    GameState& gWS;
    Requests requests_;
    MenuFrame frame_;
    Group GroupHel;
    ride::Figure figure_;
    TabRow rider_row_, vehicle_row_;
    Node next_arrow_;
    Button mode_button_;
    Text mode_label_, mode_hint_;
    Group tab_keys_;
    /// The key that switches modes is also the one that opens the garage.
    bool mode_key_ready_ = false;
    bool tabs_need_row_;
};

}  // namespace kestrane::garage
