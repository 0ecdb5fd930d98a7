/*
 * Keeps one colour in two forms, as hue, saturation and brightness and as red-green-blue, and
 * updates one from the other. Dragging a bar changes one of the three numbers and rebuilds the
 * colour, while touching a square starts from a colour and recomputes the numbers and knobs. Both
 * paths repaint the panel and then report the colour through the callback. Holding a saved square
 * writes the current colour straight into the caller's array.
 */
#include "shell/color_picker/color_panel.h"

#include <fmt/format.h>

#include "shell/text/language.h"

namespace kestrane::color_picker {
namespace {

constexpr double kTop = -49.5;
constexpr double kBottom = 185.5;
constexpr Vec2 kBarSize{kBarLength, 20};
constexpr double kBarSpacing = 40;
constexpr double kSquaresY = 154;
constexpr double kFirstSquareX = 26;
constexpr double kSquareSpacing = 60;
constexpr Color kFixedGrey = Color::grey(0.666);
constexpr double kHoldToSaveMs = 300;
constexpr double kHighlightScale = 1.2;

/// Whole parts of values that went through a conversion, where 100 may come back as 99.999999.
int whole(double value) {
    // The small addition comes before the cut: 0.29 * 100 gives 28.999999999999996, which would
    // otherwise show as 28.
    return static_cast<int>(value + 1e-6);
}

}  // namespace

ColorPanel::ColorPanel(const Group& parent, const Texts& language, Clock& clock, Color color, Color plain,
                       SavedColors& saved, std::function<void(Color)> on_color)
    : Panel(parent, kTop, kBottom),
      saved_(saved),
      on_color_(std::move(on_color)),
      heading_words_(language.get_text("hsv color: ")),
      scope_(clock) {
    heading_ = add_label("", {0, -33});
    group_->add_image("hsv.png", {kBarLength / 2, 0}, kBarSize);
    add_box({kBarLength / 2, 0}, kBarSize, kTransparent);
    saturation_bar_ = add_box({kBarLength / 2, kBarSpacing}, kBarSize, kWhite);
    brightness_bar_ = add_box({kBarLength / 2, 2 * kBarSpacing}, kBarSize, kBlack);
    add_bar(0, hue_, 360);
    add_bar(1, saturation_, 100);
    add_bar(2, brightness_, 100);

    add_label(language.get_text("custom colors:"), {0, 110});
    add_fixed_square(kFirstSquareX, plain);
    add_fixed_square(kFirstSquareX + kSquareSpacing, kFixedGrey);
    for (std::size_t slot = 0; slot < saved_.size(); ++slot) add_saved_square(slot);
    // Comes last because it moves the knobs and repaints the heading and bars made above. It does
    // not go through choose(), so opening the panel reports no colour.
    set_from(color);
}

void ColorPanel::add_bar(std::size_t row, double& value, double range) {
    knobs_[row] = add_slider(kBarSpacing * static_cast<double>(row), [this, &value, range](double share) {
        // `value` refers to one of the panel's own three numbers, so the conversion below already
        // sees the change. Halfway along the hue bar, 0.5 * 360 stores 180.
        value = whole(share * range);
        // Built from the three kept numbers and not from the old colour: at brightness 0 the
        // colour is black, and its hue could not be recovered from it.
        color_ = hsvToRgb({hue_ / 360, saturation_ / 100, brightness_ / 100});
        repaint();
        on_color_(color_);
    });
}

void ColorPanel::add_fixed_square(double x, Color color) {
    add_box({x, kSquaresY}, {36, 36}, color)->on_touch([this, color](const TouchEvent& touch) {
        touch.take_focus();
        if (touch.phase != TouchPhase::ended) return true;
        highlight(std::nullopt);
        choose(color);
        return true;
    });
}

void ColorPanel::add_saved_square(std::size_t slot) {
    // The two fixed squares take the first two places, so slots 0, 1 and 2 stand at x 146, 206 and
    // 266.
    const double x = kFirstSquareX + kSquareSpacing * static_cast<double>(slot + 2);
    saved_squares_[slot] = add_box({x, kSquaresY}, {45, 45}, saved_[slot]);
    saved_squares_[slot]->on_touch([this, slot](const TouchEvent& touch) {
        touch.take_focus();
        // Lifting the finger before 300 ms stops the save, but a finger that merely drifts keeps
        // the timer running.
        if (touch.phase != TouchPhase::moved) hold_.cancel();
        if (touch.phase == TouchPhase::began) {
            hold_ = scope_.after(kHoldToSaveMs, [this, slot] {
                highlight(slot);
                saved_[slot] = saved_squares_[slot]->color = color_;
            });
        } else if (touch.phase == TouchPhase::ended) {
            highlight(slot);
            // After a full hold the slot already contains the current colour, so lifting the
            // finger picks what was just saved.
            choose(saved_[slot]);
        }
        return true;
    });
}

void ColorPanel::highlight(std::optional<std::size_t> slot) {
    // An empty optional equals no index, so passing std::nullopt returns all the squares to normal
    // size.
    for (std::size_t i = 0; i < saved_squares_.size(); ++i)
        saved_squares_[i]->set_scale(i == slot ? kHighlightScale : 1);
}

void ColorPanel::set_from(Color color) {
    const Hsv hsv = rgbToHsv(color);
    color_ = color;
    hue_ = 360 * hsv.h;
    saturation_ = 100 * hsv.s;
    brightness_ = 100 * hsv.v;
    // Moving a knob here does not run its slide callback, which only a touch on the track calls.
    knobs_[0]->position.x = kBarLength * hsv.h;
    knobs_[1]->position.x = kBarLength * hsv.s;
    knobs_[2]->position.x = kBarLength * hsv.v;
    repaint();
}

void ColorPanel::choose(Color color) {
    set_from(color);
    on_color_(color);
}

void ColorPanel::repaint() {
    heading_->text = fmt::format("{}{}° {}% {}%", heading_words_, whole(hue_), whole(saturation_), whole(brightness_));
    for (const Shape& knob : knobs_) knob->color = color_;
    saturation_bar_->gradient = brightness_bar_->gradient = Gradient{color_};
}

}  // namespace kestrane::color_picker
