/*
 * Keeps the tool in use in EditorMemory and changes it through take_up(), whichever button, menu
 * or picker asks. Menus and the objects button work in two stages: a press first takes up the
 * remembered choice and arms the button, and a press while armed opens or closes what belongs to
 * it. Taking up a tool by choose() disarms both. What is armed and open passes to a rebuilt screen
 * through the scene manager's carried values, written by the destructor and read at the end of the
 * constructor.
 */
#include "editor/screen/tool_choice.h"

#include <algorithm>

#include "editor/canvas/pen.h"
#include "editor/canvas/stamp_picker.h"
#include "editor/tools/tools.h"
#include "platform/scenes/scene_manager.h"
#include "shell/color_picker/color_picker.h"
#include "shell/ui/look.h"

namespace kestrane::editor {
namespace {

// The picture is also the key under which a menu's choice is remembered, so a renamed picture
// makes a remembered choice fall back to the first item.
constexpr MenuItem kHazards[] = {{Tool::bomb, "Bomb_b"}, {Tool::saw, "Saw_b"}, {Tool::mine, "Min_b"}};

constexpr MenuItem kBonuses[] = {
    {Tool::speed_boost, "turbo_b"},     {Tool::low_gravity, "gr_on_b"}, {Tool::normal_gravity, "gr_off_b"},
    {Tool::checkpoint, "checkpoint_i"}, {Tool::star, "zvezd"},          {Tool::change_gravity, "grav_b"},
    {Tool::portal, "portal_b"},         {Tool::way, "way_b"},
};

constexpr std::string_view kCarriedKey = "editor tool menus";

}  // namespace

const ToolSet kEveryTool{.hazards = kHazards, .bonuses = kBonuses};

std::span<const MenuItem> items_in(ToolMenu menu, const ToolSet& set) {
    return menu == ToolMenu::hazard ? set.hazards : set.bonuses;
}

// A tool that is on neither full menu, such as the eraser, is offered by every set. With a set
// whose only menu item is the saw, the saw gives true and the bomb false.
bool offers(const ToolSet& set, Tool tool) {
    const auto in = [tool](std::span<const MenuItem> items) {
        return std::ranges::find(items, tool, &MenuItem::tool) != items.end();
    };
    if (tool == Tool::move || tool == Tool::rotate) return set.moves_items;
    const bool on_a_menu = in(kEveryTool.hazards) || in(kEveryTool.bonuses);
    return !on_a_menu || in(set.hazards) || in(set.bonuses);
}

std::string_view label_in(const ToolSet& set, Tool tool) {
    return tool == Tool::start ? set.start_label : label_of(tool);
}

ToolChoice::ToolChoice(SceneManager& scenes, EditorMemory& memory, Tools& tools, StampPicker& stamps,
                       ColorPicker& colors, const ToolSet& set)
    : scenes_(scenes),
      memory_(memory),
      tools_(tools),
      stamps_(stamps),
      colors_(colors),
      set_(set),
      object_(memory.sav_tool.object) {
    // If the tool in use is a menu's remembered item, that menu starts armed, and its first press
    // opens the row. remembered() needs at least one item in each menu of the set.
    for (const ToolMenu menu : {ToolMenu::hazard, ToolMenu::bonus}) {
        if (remembered(menu).tool == tool()) armed_ = menu;
    }
    stamps.on_chosen = [this](const std::string& name) {
        object_ = name;
        objects_armed_ = true;
        take_up(Tool::stamp);
    };
    stamps.on_dismissed = [this] {
        objects_armed_ = false;
        if (!object_.empty()) take_up(Tool::stamp);
    };
    // Comes last, because it overrides the arming worked out above and may show the picker, whose
    // callbacks must be in place by then.
    take_over_carried();
}

ToolChoice::~ToolChoice() {
    if (auto* carried = scenes_.carried()) {
        (*carried)[std::string(kCarriedKey)] = Carried{armed_, row_open_, objects_armed_, stamps_.is_shown()};
    }
}

void ToolChoice::take_over_carried() {
    const Carried* before = scenes_.carried_as<Carried>(kCarriedKey);
    if (!before) return;
    armed_ = before->armed;
    row_open_ = before->row_open;
    objects_armed_ = before->objects_armed;
    if (before->picker_shown) stamps_.show();
}

void ToolChoice::choose(Tool tool) {
    take_up(for_line_type(tool, draws_scenery(memory_)));
    close_menus();
    close_stamp_picker();
}

// From unarmed, the first press gives a closed row, the second an open one, the third a closed
// one. A press on the other menu closes the row and starts over there. `row_open_` has to be
// worked out before `armed_` changes, or the first press would already open the row.
void ToolChoice::press_menu(ToolMenu menu) {
    row_open_ = armed_ == menu && !row_open_;
    armed_ = menu;
    take_up(remembered(menu).tool);
    close_stamp_picker();
}

void ToolChoice::choose_from_menu(ToolMenu menu, Tool tool) {
    const std::span<const MenuItem> items = items_in(menu, set_);
    const auto item = std::ranges::find(items, tool, &MenuItem::tool);
    if (item == items.end()) return;
    memory_of(menu) = item->picture;
    // An open row of this menu stays open, but that of the other menu closes: with the bonus row
    // open, choosing the saw leaves no row open. This too must be asked before `armed_` is set.
    row_open_ = is_row_open(menu);
    armed_ = menu;
    take_up(tool);
    close_stamp_picker();
}

// With an object chosen, the first press takes up the stamp, the second shows the picker and the
// third hides it, still armed. With no object there is nothing to stamp, so a press shows the
// picker.
void ToolChoice::press_objects() {
    close_menus();
    if (object_.empty() || (objects_armed_ && !stamps_.is_shown())) return stamps_.show();
    stamps_.hide();
    objects_armed_ = true;
    take_up(Tool::stamp);
}

// The type changes first, because choose() asks for it again to swap the current tool for its
// other form.
void ToolChoice::switch_line_type() {
    memory_.tip_line = draws_scenery(memory_) ? LineType::track : LineType::scenery;
    choose(tool());
    close_color_panel();
}

void ToolChoice::switch_snap() {
    memory_.on_snap = !memory_.on_snap;
    close_menus();
}

void ToolChoice::switch_grid() {
    memory_.setkaON = !memory_.setkaON;
    close_menus();
    close_stamp_picker();
}

// Disarms as well as closes, so the next press of a menu takes up its item and does not open the
// row.
void ToolChoice::close_menus() {
    armed_.reset();
    row_open_ = false;
}

void ToolChoice::close_stamp_picker() {
    stamps_.hide();
    objects_armed_ = false;
}

void ToolChoice::close_color_panel() {
    colors_.close();
}

Tool ToolChoice::tool() const {
    return current_tool(memory_);
}

// A remembered picture that is not in this set, or none at all, gives the menu's first item.
const MenuItem& ToolChoice::remembered(ToolMenu menu) const {
    const std::span<const MenuItem> items = items_in(menu, set_);
    const auto found = std::ranges::find(items, memory_of(menu), &MenuItem::picture);
    return found == items.end() ? items.front() : *found;
}

// Only the stamp stores an object in memory; `object_` keeps the choice meanwhile. A line waiting
// to be bent is given up even if the same tool is taken up again.
void ToolChoice::take_up(Tool tool) {
    const std::string object = tool == Tool::stamp ? object_ : "";
    memory_.sav_tool = {std::string(label_in(set_, tool)) + display_name(object), static_cast<int>(tool), object};
    tools_.abandon_curve();
}

std::string& ToolChoice::memory_of(ToolMenu menu) const {
    return menu == ToolMenu::hazard ? memory_.sav_kill : memory_.sav_bonus;
}

}  // namespace kestrane::editor
