/*
 * Fills the right panel with buttons and keeps them in step with the level's settings. A press
 * does not touch the pictures: it edits the settings through change() or flips timer_open_, and
 * update(), called once a frame, shows the result. Objects get only the shared buttons; a level
 * also gets finish, publish, test ride and the ride settings. Holding a timer arrow repeats its
 * step through repeating_, a scope of its own that is renewed to stop the count.
 */
#include "editor/screen/level_buttons.h"

#include <fmt/format.h>

#include "editor/canvas/canvas.h"
#include "editor/screen/tool_buttons.h"
#include "platform/runtime/platform.h"
#include "shell/color_picker/color_picker.h"
#include "shell/game.h"

namespace kestrane::editor {
namespace {

constexpr Place at(Vec2 touch_cell, Vec2 desktop_cell) {
    return {Panel::right, touch_cell, desktop_cell};
}

/// The buttons that levels and objects both have.
struct SharedPlaces {
    Place background, help, start, camera, save;
};

constexpr SharedPlaces kForLevel{at({-8, 0}, {0, 4}), at({-7, 0}, {0, 6}), at({-6, 0}, {0, 7}), at({-3, 0}, {0, 10}),
                                 at({-1, 0}, {0, 12})};
// The empty cells are placeholders. For an object the constructor adds the background button only
// off the desktop and the help button only on it, so neither placeholder is used.
constexpr SharedPlaces kForObject{at({-3, 0}, {}), at({}, {0, 8}), at({-4, 0}, {0, 9}), at({-2, 0}, {0, 10}),
                                  at({-1, 0}, {0, 11})};

constexpr Place kStopwatch = at({0, -3}, {0, 0});
constexpr Place kTimerField = at({-1, -3}, {-1, 0});
constexpr Place kMode = at({0, -2}, {0, 1});
constexpr Place kVehicle = at({0, -1}, {0, 5});
constexpr Place kFinish = at({-5, 0}, {0, 8});
constexpr Place kPublish = at({-4, 0}, {0, 9});
constexpr Place kTestRide = at({-2, 0}, {0, 11});

constexpr double kRepeatDelayMs = 350;
constexpr double kRepeatMs = 50;
constexpr std::string_view kCarriedKey = "editor timer";

std::string_view picture_of(LevelMode mode) {
    if (mode == LevelMode::race) return "mode_0.png";
    return mode == LevelMode::trick ? "mode_1.png" : "mode_3.png";
}

// A single tap is consumed as well, though it runs nothing. The test is for exactly 2, so a third
// quick tap does not run the action again.
void on_double_tap(const Node& node, std::function<void()> action) {
    node->on_tap([action = std::move(action)](const TapEvent& tap) {
        if (tap.count == 2) action();
        return true;
    });
}

}  // namespace

LevelButtons::LevelButtons(Game& game, Panels& panels, ToolButtons& tools, Canvas& canvas, Document& document,
                           ColorPicker& colors, const Actions& actions)
    : scenes_(game.platform.scenes),
      panels_(panels),
      document_(document),
      timer_open_(scenes_.carried_as<bool>(kCarriedKey) != nullptr),
      repeating_(game.platform.clock) {
    const bool level = !document.is_object();
    const SharedPlaces& places = level ? kForLevel : kForObject;
    if (level || !panels.on_desktop()) add_background(places.background, colors, tools.swatches());
    if (level || panels.on_desktop()) panels.add_button(places.help, "208.png", {.on_press = actions.help});
    // The captured references lead to the canvas and the document themselves, so both must outlive
    // the button.
    on_double_tap(tools.add_tool(places.start, Tool::start, "startplayerb"),
                  [&] { canvas.centre_on(document.start()); });
    photo_button = panels.add_button(places.camera, "camera.png", {.on_press = actions.photograph});
    panels.add_button(places.save, "save.png", {.on_release = actions.save});
    // An object stops here, so the handles for stopwatch, mode, vehicle and time stay unset;
    // update() must return before it reaches them.
    if (!level) return;

    // Without a finish the camera goes to the origin.
    on_double_tap(tools.add_tool(kFinish, Tool::finish, "end"),
                  [&] { canvas.centre_on(document.finish().value_or(Vec2{})); });
    panels.add_button(kPublish, "upload.png", {.on_release = actions.publish});
    test_ride_button = panels.add_button(kTestRide, "start.png", {.on_release = actions.test_ride});
    add_ride_settings();
}

LevelButtons::~LevelButtons() {
    auto* carried = scenes_.carried();
    if (carried && timer_open_) (*carried)[std::string(kCarriedKey)] = true;
}

void LevelButtons::update() {
    const LevelSettings& settings = document_.settings();
    background_->color = settings.background;
    if (document_.is_object()) return;

    const bool timed = settings.game_mode == LevelMode::trick;
    // Leaving trick mode or closing the right panel shuts the timer field for good, not just while
    // that lasts. A field carried over from the former screen therefore stays open only if the
    // panel is open by the first update.
    if (!timed || !panels_.is_open(Panel::right)) timer_open_ = false;
    // Ends a count still running when the field closes under a held arrow, whose release might
    // otherwise be the only thing to stop it.
    if (!timer_open_) repeating_.renew();
    stopwatch_->visible = timed;
    for (const Group& cell : timer_cells_) cell->visible = timer_open_;
    time_->text = std::to_string(settings.bomb_time);
    mode_->set_picture(picture_of(settings.game_mode));
    vehicle_->set_picture(fmt::format("sel_v_{}.png", settings.sel_veh_n));
}

void LevelButtons::add_ride_settings() {
    stopwatch_ = panels_.add_button(kStopwatch, "stopwatch.png", {.on_press = [this] { timer_open_ = !timer_open_; }});
    mode_ = panels_.add_button(kMode, "mode_0.png", {.on_press = [this] { change(&LevelSettings::next_mode); }});
    vehicle_ =
        panels_.add_button(kVehicle, "sel_v_1.png", {.on_release = [this] { change(&LevelSettings::next_vehicle); }});

    // The field has no action of its own. Its parent, the whole cell, is kept so that text and
    // picture are hidden together.
    const Group field = panels_.add_button(kTimerField, "Line.png", {})->parent();
    time_ = field->add_text("", {}, panels_.on_desktop() ? 16 : 26, kBlack);
    timer_cells_.push_back(field);
    add_timer_arrow(kTimerField.beside({0, -1}), 1);
    add_timer_arrow(kTimerField.beside({0, 1}), -1);
}

void LevelButtons::add_timer_arrow(const Place& place, int step) {
    const auto count = [this, step] { change([step](LevelSettings& settings) { settings.add_time(step); }); };
    // Counts once at the press, waits 350 ms, then counts every 50 ms. An arrow held for a second
    // makes one step at once and roughly 13 more, as (1000 - 350) / 50 = 13. The renewal before
    // the wait drops a count begun by the other arrow, so two never run side by side.
    const auto start_counting = [this, count] {
        count();
        repeating_.renew();
        repeating_.after(kRepeatDelayMs, [this, count] { repeating_.every(kRepeatMs, count); });
    };
    const Image arrow = panels_.add_button(place, "cn.png", {.on_press = start_counting});
    arrow->rotation = step > 0 ? -90 : 90;
    arrow->on_touch([this](const TouchEvent& touch) {
        if (touch.is_over()) repeating_.renew();
        return true;
    });
    timer_cells_.push_back(arrow->parent());
}

void LevelButtons::add_background(const Place& place, ColorPicker& colors, SwatchPicker& swatches) {
    const Image button = panels_.add_button(place, "Line.png", {});
    background_ = panels_.add_swatch(button);
    // Registers how the picker is opened, without opening it. Its starting color is read from the
    // document at the moment of opening, so it follows later changes.
    swatches.add(Swatch::background, [this, &colors] {
        const auto paint = [this](Color color) { change([color](LevelSettings& level) { level.background = color; }); };
        colors.create({background_, document_.settings().background, paint, true});
    });
    button->on_tap([&swatches](const TapEvent&) {
        swatches.toggle(Swatch::background);
        return true;
    });
}

// Edits a copy and hands it back whole, so the document receives each change through
// set_settings(). It accepts a lambda or a pointer to a member function such as next_mode.
void LevelButtons::change(const std::function<void(LevelSettings&)>& edit) {
    LevelSettings settings = document_.settings();
    edit(settings);
    document_.set_settings(settings);
}

}  // namespace kestrane::editor
