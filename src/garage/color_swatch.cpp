/*
 * Shows the rider's colour as a square, opens the picker on it and passes changes on to the owner.
 * The picker is handed the square itself, and a timer compares the square's colour with the last
 * one reported, so changes are found by polling. An open picker is noted in the data carried
 * between scenes.
 */
#include "garage/color_swatch.h"

#include "platform/runtime/platform.h"
#include "shell/scene.h"
#include "shell/ui/button.h"
#include "shell/ui/layout.h"

namespace kestrane::garage {
namespace {

constexpr Vec2 kCentre{680, 200};
constexpr double kPollMs = 50;
/// A touch screen's large picker opens under the square, at the right edge: beside it, it would hide the rider.
constexpr Box kUnderSquare = Box::around({2 * kContentSize.x, 238}, {});
constexpr std::string_view kCarriedKey = "garage picker";

}  // namespace

ColorSwatch::ColorSwatch(Scene& scene, const Group& parent, std::function<void(Color)> on_color)
    : game_(scene.game()),
      group_(parent->add_group({kCentre.x - Layout(scene.game()).origin.x, kCentre.y})),
      picker_(scene.game(), scene.view()),
      on_color_(std::move(on_color)) {
    if (!scene.game().gWS.load_pc) picker_place_ = kUnderSquare;
    group_->add_image("Line.png", {}, Vec2{70, 70});
    square_ = group_->add_rect({}, {45, 45}, scene.game().gWS.rgb);
    square_->set_stroke(2, kBlack);
    Button(
        group_, [this] { toggle(); }, [](bool) {});

    scene.scope().every(kPollMs, [this] { poll(); });
    scene.game().platform.input.touch.connect(scene.scope(), [this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended) close_picker();
    });
}

ColorSwatch::~ColorSwatch() {
    // There may be nothing to carry to; then the open picker is simply forgotten.
    auto* carried = game_.platform.scenes.carried();
    if (carried && picker_.is_open()) (*carried)[std::string(kCarriedKey)] = true;
}

void ColorSwatch::reopen_picker_if_carried() {
    if (game_.platform.scenes.carried_as<bool>(kCarriedKey) && !picker_.is_open()) toggle();
}

void ColorSwatch::set_color(Color color) const {
    square_->color = color;
}

void ColorSwatch::set_visible(bool visible) const {
    group_->visible = visible;
}

void ColorSwatch::toggle() {
    if (picker_.is_open()) return close_picker();
    picker_.create({.swatch = square_, .color = square_->color, .beside = picker_place_});
}

void ColorSwatch::close_picker() {
    // Has to come before the close: once the picker is closed, poll() reports nothing, and the
    // last moments of a drag would be lost.
    poll();
    picker_.close();
}

void ColorSwatch::poll() {
    // Being silent while the picker is closed is what lets set_color() change the square
    // unreported.
    if (!picker_.is_open() || square_->color == reported_) return;
    reported_ = square_->color;
    on_color_(reported_);
}

}  // namespace kestrane::garage
