/*
 * Builds the editor's button areas as four groups and decides which of them show. The constructor
 * sets up a toggle, a row and a panel for either side, and the add functions then fill those
 * groups cell by cell. A tap on a toggle only emits a signal; it is a call to toggle() that
 * changes open_, from which the visibility of all four groups is worked out anew. The open panel
 * reaches the next screen through the scene manager's carried values, which the destructor writes
 * and the constructor reads.
 */
#include "editor/screen/panels.h"

#include "platform/runtime/platform.h"
#include "platform/widgets/image_button.h"
#include "shell/game.h"
#include "shell/ui/layout.h"

namespace kestrane::editor {
namespace {

struct Measures {
    double step, button, swatch;
};

// The step exceeds the button by the gap between neighbours: 75 - 70 = 5 on touch, 44 - 40 = 4 on
// a desktop.
constexpr Measures kTouch{75, 70, 45};
constexpr Measures kDesktop{44, 40, 25};
constexpr double kTabletScale = 0.7;

// The left toggle, which the right one mirrors; and from either to the top of a desktop's column.
constexpr Vec2 kPhoneToggle{43, 440};
constexpr Vec2 kTabletToggle{33, 447};
constexpr Vec2 kLeftColumnTop{-15, -348};
constexpr Vec2 kRightColumnTop{15, -378};

constexpr double kToggleSize = 80;
constexpr double kTabletToggleScale = 0.8;
constexpr double kSlideDistance = 24;
constexpr double kSlideMs = 150;
constexpr std::string_view kCarriedKey = "editor panel";

}  // namespace

Panels::Panels(Game& game, const Group& parent)
    : scenes_(game.platform.scenes), desktop_(game.gWS.load_pc), scope_(game.platform.clock) {
    const Layout layout(game);
    const Vec2 corner = layout.tablet ? kTabletToggle : kPhoneToggle;
    add_side(parent, Panel::left, Panel::left_row, layout.bottom_left(corner), layout.tablet);
    add_side(parent, Panel::right, Panel::right_row, layout.bottom_right({kContentSize.x - corner.x, corner.y}),
             layout.tablet);
    // The panel that was open on the screen that this one was built anew from stands open at once.
    if (const auto* before = scenes_.carried_as<Panel>(kCarriedKey)) open_ = *before;
    // Touches all four groups, so both sides must have been added by now.
    show_open_panel();
}

Panels::~Panels() {
    auto* carried = scenes_.carried();
    if (carried && open_) (*carried)[std::string(kCarriedKey)] = *open_;
}

void Panels::add_side(const Group& parent, Panel panel, Panel row, Vec2 toggle_at, bool tablet) {
    const bool left = panel == Panel::left;
    const Vec2 origin = desktop_ ? toggle_at + (left ? kLeftColumnTop : kRightColumnTop) : toggle_at;
    // The outer frame holds the place and the scale, and only the inner group is stored. The slide
    // can therefore run the inner y down to 0 without knowing where the panel stands.
    for (const Panel part : {row, panel}) {
        const Group frame = parent->add_group(origin);
        frame->set_scale(tablet ? kTabletScale : 1);
        groups_.at(static_cast<std::size_t>(part)) = frame->add_group();
    }

    const Image toggle = add_image_button(parent, {.picture = "Micon.png",
                                                   .position = toggle_at,
                                                   .size = {kToggleSize, kToggleSize},
                                                   .on_release = [this, panel] { toggle_tapped.emit(panel); }});
    toggle->rotation = left ? 0 : 180;
    toggle->set_scale(tablet ? kTabletToggleScale : 1);
    toggle->visible = !desktop_;
    guard(toggle);
    if (left) left_toggle_ = toggle;
}

// The cell is multiplied out before the frame's scale applies: a touch cell of {2, -1} lies at
// {150, -75}, which a tablet's frame shrinks to {105, -52.5}.
Group Panels::add_cell(const Place& place) const {
    return group_of(place.panel)
        ->add_group(desktop_ ? place.desktop_cell * kDesktop.step : place.touch_cell * kTouch.step);
}

Image Panels::add_button(const Place& place, std::string_view picture, ButtonActions actions) {
    const double size = (desktop_ ? kDesktop : kTouch).button;
    Image button = add_image_button(add_cell(place), {.picture = std::string(picture),
                                                      .size = {size, size},
                                                      .on_press = std::move(actions.on_press),
                                                      .on_release = std::move(actions.on_release)});
    guard(button);
    return button;
}

// The overlay joins the button in its cell, at the same origin, and is not a child of the button.
// A share of 0.5 on a touch button of 70 gives 35.
Image Panels::add_overlay(const Image& button, std::string_view picture, double share) const {
    return button->parent()->add_image(picture, {}, button->size * share);
}

Shape Panels::add_swatch(const Image& button) const {
    const double size = (desktop_ ? kDesktop : kTouch).swatch;
    Shape swatch = button->parent()->add_rect({}, {size, size});
    swatch->set_stroke(2, kBlack);
    return swatch;
}

void Panels::guard(const Node& button) {
    button->on_touch([this](const TouchEvent& touch) {
        if (touch.phase != TouchPhase::moved) button_touched.emit();
        return true;
    });
}

void Panels::toggle(Panel panel) {
    if (desktop_) return;
    // An empty open_ equals no panel, so a first call opens, a second for the same panel closes,
    // and one for the other side swaps them.
    if (open_ == panel) return close();
    open_ = panel;
    show_open_panel();
    group_of(panel)->position.y = kSlideDistance;
    scope_.tween(group_of(panel), {.time = kSlideMs, .y = 0, .easing = Easing::out_quart});
}

void Panels::close() {
    open_.reset();
    show_open_panel();
}

bool Panels::is_open(Panel panel) const {
    const bool is_row = panel == Panel::left_row || panel == Panel::right_row;
    // With the right panel open, the left one and both rows are away; with none open, just the
    // rows show.
    return desktop_ || (is_row ? !open_ : open_ == panel);
}

void Panels::show_open_panel() {
    for (const Panel panel : {Panel::left, Panel::right, Panel::left_row, Panel::right_row}) {
        group_of(panel)->visible = is_open(panel);
    }
}

}  // namespace kestrane::editor
