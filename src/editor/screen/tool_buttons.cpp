/*
 * Builds the tool buttons and swatches in the constructor and repaints them from the current state
 * on each update(). Presses go to ToolChoice, which decides what they mean, so no button stores
 * whether it is selected. Instead the add functions leave closures in `painters_` that read
 * ToolChoice and `gWS` afresh, and a change made elsewhere shows at the next update without any
 * notice to the buttons. These closures hold `this` and references into the game's state, so both
 * must stay alive and in place while they can still run.
 */
#include "editor/screen/tool_buttons.h"

#include <fmt/format.h>

#include "editor/canvas/canvas.h"
#include "editor/canvas/pen.h"
#include "editor/screen/desktop_input.h"
#include "shell/color_picker/color_picker.h"
#include "shell/game.h"

namespace kestrane::editor {
namespace {

constexpr Place kColor{Panel::left_row, {1, 0}, {0, 0}};
constexpr Place kSize{Panel::left_row, {2, 0}, {0, 1}};
constexpr Place kLine{Panel::left, {1, 0}, {0, 2}};
constexpr Place kBrush{Panel::left, {2, 0}, {0, 3}};
constexpr Place kLineType{Panel::left, {3, 0}, {0, 4}};
constexpr Place kHazardMenu{Panel::left, {0, -3}, {0, 5}};
constexpr Place kBonusMenu{Panel::left, {0, -2}, {0, 6}};
constexpr Place kEraser{Panel::left, {6, 0}, {0, 7}};
constexpr Place kSnap{Panel::left, {7, 0}, {0, 8}};
constexpr Place kObjects{Panel::left, {0, -1}, {0, 9}};
constexpr Place kGrid{Panel::left, {4, 0}, {0, 10}};
constexpr Place kPipette{Panel::left, {8, 0}, {0, 11}};
constexpr Place kMove{Panel::right_row, {-1, 0}, {0, 2}};
constexpr Place kRotate{Panel::right_row, {-2, 0}, {0, 3}};
// Where the desktop input stands in for them, keys and the mouse do these.
constexpr Place kUndo{Panel::left, {0, -4}, {}};
constexpr Place kMoveAndZoom{Panel::left, {5, 0}, {}};

/// An object's right column is short, and starts this much lower.
constexpr double kObjectColumnDrop = 4;
constexpr double kArrowShare = 65.0 / 70;

// The selected look is a second picture with "_s" before the extension: the stem "move" gives
// "move.png", or "move_s.png" when selected.
std::string look_of(std::string_view stem, bool selected) {
    return fmt::format("{}{}.png", stem, selected ? "_s" : "");
}

}  // namespace

// Only builds: pictures that depend on state are brought up to date by the first update(). The
// references passed in are kept or captured by the handlers, so they must outlive the buttons.
ToolButtons::ToolButtons(Game& game, Panels& panels, ToolChoice& choice, Canvas& canvas, Document& document,
                         ColorPicker& colors, const DesktopInput& input)
    : game_(game), panels_(panels), choice_(choice), canvas_(canvas), colors_(colors), swatches_(game, colors) {
    GameState& gWS = game.gWS;
    add_color_swatch();
    add_size_swatch();
    line_button = add_line_tool(kLine, Tool::lines, "Line", "LineZ", "Line_ic.png");
    brush_button = add_line_tool(kBrush, Tool::brush, "karand", "karandZad", "karand_ic.png");
    add_menu(kHazardMenu, ToolMenu::hazard);
    add_menu(kBonusMenu, ToolMenu::bonus);
    add_tool(kEraser, Tool::eraser, "215");
    add_tool(kPipette, Tool::pipette, "Pipet");

    // ToolChoice::switch_snap() closes the menus but not the stamp picker, unlike switch_grid(),
    // so the button closes the picker itself.
    const auto switch_snap = [this] {
        choice_.switch_snap();
        choice_.close_stamp_picker();
    };
    add_switch(kSnap, "Snap_sel_off.png", "Snap_sel.png", switch_snap, [&gWS] { return gWS.on_snap; });
    add_switch(
        kGrid, "setkaOFF.png", "setkaON.png", [this] { choice_.switch_grid(); }, [&gWS] { return gWS.setkaON; });
    // Lit while lines are drawn as scenery. The button is kept in a public member, as are the two
    // line tools, so that other code can reach it.
    line_type_button = add_switch(
        kLineType, "Line_sel.png", "Line_sel_b.png", [this] { choice_.switch_line_type(); },
        [&gWS] { return draws_scenery(gWS); });
    add_switch(
        kObjects, "sel_obj.png", "sel_obj_s.png", [this] { choice_.press_objects(); },
        [this] { return choice_.tool() == Tool::stamp; });

    // The drop is 4 only when both conditions hold, on a desktop and with an object open;
    // otherwise it is 0 and the two buttons stay at their own places.
    const Vec2 drop{0, panels.on_desktop() && document.is_object() ? kObjectColumnDrop : 0};
    if (choice.tool_set().moves_items) {
        add_tool(kMove.beside(drop), Tool::move, "move");
        add_tool(kRotate.beside(drop), Tool::rotate, "rotate_b");
    }
    // Buttons added below this line exist only where the desktop input does not replace them; one
    // that is needed everywhere has to be added above it.
    if (input.stands_in_for_undo_and_camera()) return;
    add_tool(kMoveAndZoom, Tool::move_and_zoom, "move_cam_b");
    // Goes straight to the panels: undo acts on release, leaves the colour panel as it is, and has
    // no state to paint.
    panels.add_button(kUndo, "undo.png", {.on_release = [&document] { document.undo(); }});
}

// The row is closed before the painters run, so that its items are hidden in the same update in
// which the left panel is found closed. The menu stays armed, so its next press opens the row
// again.
void ToolButtons::update() {
    if (!panels_.is_open(Panel::left)) choice_.close_row();
    for (const auto& paint : painters_) paint();
}

// Wraps the handler so that the colour panel is closed before the handler can change the tool.
Image ToolButtons::add_button(const Place& place, std::string_view picture, std::function<void()> on_press) {
    return panels_.add_button(place, picture, {.on_press = [this, on_press = std::move(on_press)] {
                                  colors_.close();
                                  on_press();
                              }});
}

// The painter keeps `stem` as a view, not as a copy of the text. Its characters must therefore
// live as long as the buttons do, as those of a string literal do.
Image ToolButtons::add_tool(const Place& place, Tool tool, std::string_view stem) {
    Image button = add_button(place, look_of(stem, false), [this, tool] { choice_.choose(tool); });
    painters_.push_back([=, this] { button->set_picture(look_of(stem, choice_.tool() == tool)); });
    return button;
}

// One button serves both forms of a tool. The press hands over the plain `tool`, and
// ToolChoice::choose() turns it into the form for the current line type.
Image ToolButtons::add_line_tool(const Place& place, Tool tool, std::string_view stem, std::string_view scenery_stem,
                                 std::string_view icon_picture) {
    Image button = add_button(place, look_of(stem, false), [this, tool] { choice_.choose(tool); });
    const Image icon = panels_.add_overlay(button, icon_picture);
    painters_.push_back([=, this] {
        const bool scenery = draws_scenery(game_.gWS);
        // The tool in use may be the scenery form, so it is compared with the form that this
        // button would take up now; a comparison with `tool` alone would leave the button unlit
        // for scenery.
        button->set_picture(look_of(scenery ? scenery_stem : stem, choice_.tool() == for_line_type(tool, scenery)));
        icon->color = line_color(game_.gWS);
    });
    return button;
}

Image ToolButtons::add_switch(const Place& place, std::string_view off, std::string_view on, std::function<void()> flip,
                              const std::function<bool()>& is_on) {
    Image button = add_button(place, off, std::move(flip));
    // `is_on` is copied into the painter, since the function passed in may be a temporary that is
    // gone by the next update. `on` and `off` are only views, so their text must outlast the
    // button.
    painters_.push_back([=] { button->set_picture(is_on() ? on : off); });
    return button;
}

// The menu's button shows its remembered item, and the row to its right holds all that the tool
// set offers. The items are built once and afterwards only shown or hidden.
void ToolButtons::add_menu(const Place& place, ToolMenu menu) {
    const Image button =
        add_button(place, look_of(choice_.remembered(menu).picture, false), [this, menu] { choice_.press_menu(menu); });
    panels_.add_overlay(button, "strelka.png", kArrowShare);

    std::vector<Image> row;
    for (const MenuItem& item : items_in(menu, choice_.tool_set())) {
        const auto choose = [this, menu, tool = item.tool] { choice_.choose_from_menu(menu, tool); };
        // `row` does not hold the item yet, so its size is the item's index. The first item goes 1
        // cell to the right of the menu button, the second 2 cells, and the menu button's own cell
        // stays free.
        const Place cell = place.beside({static_cast<double>(row.size() + 1), 0});
        row.push_back(panels_.add_button(cell, look_of(item.picture, false), {.on_release = choose}));
    }
    // Takes copies of the image handles, as `row` itself ends with this function. The button is
    // lit only while the remembered item is the tool in use, so a menu can show an item without
    // being lit.
    painters_.push_back([=, this] {
        const MenuItem& remembered = choice_.remembered(menu);
        button->set_picture(look_of(remembered.picture, choice_.tool() == remembered.tool));
        for (const Image& item : row) item->visible = choice_.is_row_open(menu);
    });
}

void ToolButtons::add_color_swatch() {
    const Image button = panels_.add_button(kColor, "Line.png", {});
    const Shape swatch = panels_.add_swatch(button);
    // The function registered here opens the panel with the colour of that moment. A choice in the
    // panel sets the colour for new lines and also recolours the current selection.
    swatches_.add(Swatch::line_color, [this, swatch] {
        colors_.create({swatch, line_color(game_.gWS), [this](Color color) {
                            line_color(game_.gWS) = color;
                            canvas_.tools().selection().recolor(color);
                        }});
    });
    add_swatch_tap(button, Swatch::line_color);
    painters_.push_back([this, swatch] { swatch->color = line_color(game_.gWS); });
}

void ToolButtons::add_swatch_tap(const Image& button, Swatch swatch) {
    button->on_tap([this, swatch](const TapEvent&) {
        // On a desktop the swatch works even while the canvas is blocked. The handler returns true
        // in either case, also when the tap changes nothing.
        if (panels_.on_desktop() || !canvas_.is_blocked()) swatches_.toggle(swatch);
        return true;
    });
}

void ToolButtons::add_size_swatch() {
    const GameState& gWS = game_.gWS;
    const Image button = panels_.add_button(kSize, "Line.png", {});
    const Shape swatch = panels_.add_swatch(button);
    const Text number = button->parent()->add_text("", {}, panels_.on_desktop() ? 12 : 16, kBlack);
    // Leaves 4 units of the swatch's width free around the number. The width is read once, here.
    number->fit_width = swatch->size.x - 4;
    // The callback gets no values: it reads size and rounding from `gWS` when it is called, so the
    // selection takes what is set by then.
    swatches_.add(Swatch::line_size, [this, swatch, &gWS] {
        colors_.createSize(swatch, [this, &gWS] { canvas_.tools().selection().resize(gWS.size, gWS.rounded); });
    });
    add_swatch_tap(button, Swatch::line_size);
    // The swatch previews the line's ends: rounded gives corners of 20 and a stroke of 2, square
    // gives 0 and 4. The number is shown without decimals, so a size of 7.6 reads "8".
    painters_.push_back([swatch, number, &gWS] {
        swatch->corner_radius = gWS.rounded ? 20 : 0;
        swatch->stroke_width = gWS.rounded ? 2 : 4;
        number->text = fmt::format("{:.0f}", gWS.size);
    });
}

}  // namespace kestrane::editor
