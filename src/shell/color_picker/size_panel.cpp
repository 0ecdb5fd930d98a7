/*
 * Edits the caller's line size and rounded flag in place. The bar and the step buttons meet in
 * set_size(), which limits the value, repaints and then calls the callback; the switch flips its
 * flag and does the same. Opening the panel changes neither value and makes no call.
 */
#include "shell/color_picker/size_panel.h"

#include <fmt/format.h>

#include "shell/text/language.h"

namespace kestrane::color_picker {
namespace {

constexpr double kTop = 86;
constexpr double kBottom = 186;
constexpr double kBarY = 130;
constexpr double kButtonsY = 164;
constexpr double kSmallest = 1;
constexpr double kLargest = 1000;
constexpr double kKnobTravelAtOpening = 302;

// Acts as the finger lands, not when it lifts, and swallows the other phases so that they go no
// further.
void on_press(const Node& node, std::function<void()> action) {
    node->on_touch([action = std::move(action)](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) action();
        return true;
    });
}

}  // namespace

SizePanel::SizePanel(const Group& parent, const Texts& language, double& size, bool& rounded,
                     std::function<void()> on_change)
    : Panel(parent, kTop, kBottom),
      size_(size),
      rounded_(rounded),
      on_change_(std::move(on_change)),
      on_(language.get_text("on")),
      off_(language.get_text("off")) {
    add_label(language.get_text("line size:"), {0, 100});
    number_ = add_label("", {304, 100});
    // Anchored at its right end, so more digits extend the number to the left.
    number_->anchor.x = 1;
    add_box({kBarLength / 2, kBarY}, {kBarLength, 15});
    const Shape knob = add_slider(kBarY, [this](double share) { set_size(share * kLargest); });
    knob->position.x = kKnobTravelAtOpening * std::clamp(size_ / kLargest, 0.0, 1.0);

    add_label(language.get_text("Rounded:"), {0, 162});
    const Shape rounded_switch = add_box({150, kButtonsY}, {});
    rounded_switch->set_radius(18);
    switch_label_ = group_->add_text("", rounded_switch->position, 20, kBlack);
    on_press(rounded_switch, [this] {
        rounded_ = !rounded_;
        repaint();
        on_change_();
    });
    add_step_button(220, -1);
    add_step_button(270, 1);
    // Fills in the number and the switch's word, so both texts must exist by now.
    repaint();
}

void SizePanel::add_step_button(double x, int step) {
    const Image button = group_->add_image("Micon.png", {x, kButtonsY}, Vec2{40, 40});
    // One picture serves both buttons, turned half round for the step down.
    button->rotation = step < 0 ? 180 : 0;
    on_press(button, [this, step] { set_size(size_ + step); });
}

void SizePanel::set_size(double size) {
    // The bar's left end asks for 0 and gets 1, and a place worth 456.7 gives 456. Stepping past
    // either limit leaves the value there but still calls the callback.
    size_ = std::floor(std::clamp(size, kSmallest, kLargest));
    repaint();
    on_change_();
}

void SizePanel::repaint() {
    number_->text = fmt::format("{:.0f}", size_);
    switch_label_->text = rounded_ ? on_ : off_;
}

}  // namespace kestrane::color_picker
