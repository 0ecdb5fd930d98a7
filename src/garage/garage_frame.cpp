/*
 * Builds the menu around the garage and turns taps and keys into calls on the scene's requests.
 * The scene answers through select(), show_part_tabs() and draw_preview(), which update what is on
 * screen. The open mode and tab live in the game state: select() writes them there, and the tab
 * keys step from them.
 */
#include "garage/garage_frame.h"

#include "ride/figure/load_hel.h"
#include "shell/scene.h"
#include "shell/sounds.h"
#include "shell/way_back.h"

namespace kestrane::garage {
namespace {

constexpr double kTabsLeft = 80;
constexpr double kRussianTabKeyShift = 35;
constexpr double kModeKeyDelayMs = 10;

constexpr Vec2 kArrowSize{80, 140};
constexpr Vec2 kArrowsCentre{400, 200};
/// From there to the next-vehicle arrow. On a desktop the arrows point up and down, as their keys do.
constexpr Vec2 kSidewaysArrow{170, 0}, kUprightArrow{170, 25};

constexpr Vec2 kFigurePlace{293, 170};

struct PreviewPlace {
    Vec2 at;
    double scale;
};

constexpr PreviewPlace kUsualPreview{{-10, -20}, 1.4}, kMonsterPreview{{182, 90}, 0.75};

}  // namespace

// content() and add_row() already run while the members are being built, so scene_ and frame_ must
// stay declared ahead of the preview group and the tab rows.
GarageFrame::GarageFrame(Scene& scene, Requests requests, GlitchBarLengths bars, bool tabs_need_row)
    : scene_(scene),
      gWS(scene.game().gWS),
      requests_(std::move(requests)),
      frame_(scene, scene.game().language.get_text("GARAGE"), bars),
      GroupHel(content()->add_group()),
      rider_row_(add_row(GarageMode::rider)),
      vehicle_row_(add_row(GarageMode::vehicle)),
      tabs_need_row_(tabs_need_row) {
    // A garage built unseen leaves the music alone.
    if (!scene.unseen()) scene.game().sounds.enter_garage_music();
    gWS.new_custom = false;

    add_arrow(-1);
    next_arrow_ = add_arrow(1);
    add_mode_button();
    frame_.add_back([this] { leave(); });
    add_key_hints();
    frame_.start_keys({.key_down = [this](std::string_view key) { on_key(key); }});
    // Until this fires, on_key() drops the mode key, so that the press that opened the garage does
    // not switch modes too.
    scene.scope().after(kModeKeyDelayMs, [this] { mode_key_ready_ = true; });
}

void GarageFrame::select(const Tab& tab) {
    gWS.customize = gWS.select_menu = tab.mode;
    gWS.sel_vk = tab.id;
    gWS.sel_customize = tab.number;

    const bool rider = tab.mode == GarageMode::rider;
    rider_row_.group()->visible = rider;
    vehicle_row_.group()->visible = !rider;
    (rider ? rider_row_ : vehicle_row_).select(tab.number - 1);
    // The label names the mode that a press leads to: with the rider open it reads "vehicle".
    mode_label_->text = mode_hint_->text = scene_.game().language.get_text(rider ? "vehicle" : "player");
}

void GarageFrame::show_part_tabs(bool shown) {
    const TabRow& row = gWS.customize == GarageMode::rider ? rider_row_ : vehicle_row_;
    row.show_first(shown ? row.size() : 1);
    // This visibility is also the state that step_tab() checks before it moves.
    tab_keys_->visible = shown;
}

void GarageFrame::draw_preview(LookCopy copy) {
    const PreviewPlace& place =
        ride::vehicle_numbered(gWS.veh) == ride::Vehicle::monster ? kMonsterPreview : kUsualPreview;
    GroupHel->position = place.at;
    GroupHel->set_scale(place.scale);
    // The same group is used for every drawing, so the previous figure is cleared out first.
    GroupHel->clear();
    figure_ = load_hel::show(scene_.game().folders, GroupHel, kFigurePlace, gWS.veh, {.copy = copy});
}

TabRow GarageFrame::add_row(GarageMode mode) {
    std::vector<std::string> labels;
    // Labels keep the order of tabs_of(), so the index that the row reports, counted from 0, finds
    // the tab that was tapped.
    for (const Tab& tab : tabs_of(mode)) labels.push_back(scene_.game().language.get_text(tab.label));
    return TabRow(content(), kTabsLeft, labels, [this, mode](int index) {
        scene_.game().sounds.menu_tab_play();
        requests_.open_tab(tabs_of(mode)[index]);
    });
}

Node GarageFrame::add_arrow(int step) {
    // The previous arrow mirrors the next one about the centre: on a desktop they stand at (230,
    // 175) and (570, 225), elsewhere at (230, 200) and (570, 200).
    const Vec2 offset = gWS.load_pc ? kUprightArrow : kSidewaysArrow;
    Image arrow = content()->add_image("cn.png", kArrowsCentre + offset * step, kArrowSize);
    arrow->rotation = (step < 0 ? 180 : 0) + (gWS.load_pc ? 90 : 0);
    Button(arrow, [this, step] { requests_.change_vehicle(step); });
    return arrow;
}

void GarageFrame::add_mode_button() {
    const Layout& layout = frame_.layout();
    const Group group = content()->add_group(layout.right_button());
    // Hidden with a gamepad but still built, because on_key() switches modes by pressing this
    // button.
    group->visible = !gWS.gamepad;
    const Shape bar = group->add_rect({}, layout.button_size(), kBlack);
    mode_label_ = group->add_text("", layout.text_offset, layout.tablet ? 24 : 38);

    const auto switch_mode = [this] {
        scene_.game().sounds.menu_yes_play();
        requests_.switch_mode();
    };
    mode_button_ = Button(bar, switch_mode, [group, label = mode_label_](bool pressed) {
        label->color = pressed ? kPink : kWhite;
        group->set_scale(pressed ? kPressedScale : 1);
    });
}

void GarageFrame::add_key_hints() {
    const std::vector<KeyChip> chips =
        frame_.add_hints(hint_row::kGarage,
                         {{keys::yes, "select"}, {keys::pause, "back"}, {keys::camera, "vehicle"}, {keys::f, "color"}});
    // Index 2 is the "vehicle" chip in the list above. select() rewrites its text, so the two must
    // move together.
    mode_hint_ = chips.at(2).txt;

    TabKeyPlaces places = tab_keys::kGarage;
    if (scene_.game().language.russian()) places.right += kRussianTabKeyShift;
    tab_keys_ = frame_.add_tab_keys(places);
}

void GarageFrame::on_key(std::string_view key) {
    if (key == keys::tab_left) return step_tab(-1);
    if (key == keys::tab_right) return step_tab(1);
    if (key == keys::up) return requests_.change_vehicle(-1);
    if (key == keys::down) return requests_.change_vehicle(1);
    if (key != keys::camera) return requests_.other_key(key);
    if (mode_key_ready_) mode_button_.press();
}

void GarageFrame::step_tab(int step) {
    const std::span<const Tab> tabs = tabs_of(gWS.customize);
    // Numbers count from 1. In a row of five, a step right from tab 5 is held at 5 and opens it
    // again; a step left from tab 1 gives 0, which the check below refuses.
    const int number = std::min(gWS.sel_customize + step, static_cast<int>(tabs.size()));
    if ((tab_keys_->visible || !tabs_need_row_) && number >= 1) requests_.open_tab(tabs[number - 1]);
}

void GarageFrame::leave() {
    // Comes first because closing the picker may still report a colour, which is painted on the
    // tab that gWS.sel_vk names; the reset below would send it to another part.
    requests_.leave();
    scene_.game().sounds.leave_garage_music();
    gWS.sel_vk = tabs_of(gWS.select_menu).front().id;
    // The editor starts from these two colours.
    gWS.rgb = EditorMemory().rgb;
    gWS.rgbB = EditorMemory().rgbB;
    scene_.change_scene(scene_before(gWS.perexod));
}

}  // namespace kestrane::garage
