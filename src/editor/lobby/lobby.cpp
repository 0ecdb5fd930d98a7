/*
 * Shows a shelf of levels or objects as tiles and passes the chosen one to the editor through the
 * shared gWS state. The constructor puts the template's name in front of the shelf's and builds
 * the tiles, tabs and keys from that list. A tap leads to open() and a long hold to
 * offer_deletion(); both record the choice with hand_over(). Deleting and changing tab go through
 * a change of scene, so the list is built anew, not edited in place.
 */
#include "editor/lobby/lobby.h"

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/furniture/tab_row.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/store/level_record.h"
#include "shell/store/rider_look.h"
#include "shell/store/setting_file.h"
#include "shell/store/vehicle_look.h"
#include "shell/tutorial/tutorial.h"
#include "shell/ui/dialog.h"

namespace kestrane::editor {
namespace {

constexpr int kNewTile = 1;
constexpr double kUpperRowY = 162;
constexpr double kTabsLeft = 280;
constexpr double kHoldMs = 1000;
constexpr double kObjectPageTurnMs = 400;

/// Puts the rider and every vehicle back as they were at the first start, and forgets the settings.
void reset_customize(const Folders& folders) {
    RiderLook{}.save(folders);
    VehicleLook{}.save_as_current(folders);
    // Only the number is given, so the rest of each look takes its default.
    for (int vehicle = 1; vehicle <= kVehicleCount; ++vehicle) VehicleLook{.vehicle = vehicle}.save(folders);
    remove_file(SettingFile::path(folders));
}

}  // namespace

// The title already asks shelf_ which form it holds, so shelf_ must stay declared ahead of frame_.
Lobby::Lobby(Game& game, LevelForm form)
    : Scene(game),
      shelf_(game.folders, form),
      frame_(*this, game.language.get_text(of_levels() ? "LEVEL EDITOR" : "OBJECT EDITOR")),
      pages_(*this, frame_.content(), {.top_y = kUpperRowY, .on_open = [this](int number) { open(number); }}) {
    gWS.NameWorld = "edit";
    if (of_levels()) game.sounds.leave_garage_music();
    if (!of_levels()) pages_.turn_ms = kObjectPageTurnMs;

    shelf_.clean_names();
    names_ = shelf_.names();
    // The template becomes tile 1, and names_[0] belongs to number 1: a shelf of three names gives
    // four tiles.
    names_.emplace(names_.begin(), shelf_.template_name());
    gWS.kolvoLevel = static_cast<int>(names_.size());
    pages_.set_tile_count(gWS.kolvoLevel);
    for (int number = 1; number <= gWS.kolvoLevel; ++number) add_tile(number);
    add_tabs();

    frame_.add_back([this] {
        pages_.forget_focus();
        change_scene("menu");
    });
    frame_.add_shortcuts(of_levels() ? Perexod::editor : Perexod::editor_obj,
                         [this](std::string_view) { pages_.remember_place(); });
    // In the level lobby alone, holding the garage shortcut for a second resets the rider and the
    // vehicles.
    if (of_levels()) on_hold(frame_.shortcuts().garage.node(), [&game] { reset_customize(game.folders); });
    start_keys();
    // new_tile_ is set by add_tile(), so the tiles have to exist by now.
    if (of_levels()) {
        tutorial::introduce(game, "editor",
                            {.owner = scope(), .icon2p = new_tile_, .start = [this] { open(kNewTile); }});
    }
}

void Lobby::add_tile(int number) {
    const std::string& name = gWS.NameLev[number] = name_of(number);
    // A level found without a record gets a fresh one before its best is read below.
    if (of_levels() && !LevelRecord::exists(game_.folders, name)) LevelRecord::reset(game_.folders, name);

    const LevelTile& tile = pages_.add_tile(number, name);
    // This tile returns early and so gets no best result and no hold: the template can't be
    // offered for deletion.
    if (number == kNewTile) {
        tile.title->visible = false;
        tile.picture->set_picture("plus.png");
        tile.picture->position = tile.iconM->position;
        tile.picture->size = tile.iconM->size - Vec2{4, 4};
        new_tile_ = tile.iconM;
        return;
    }
    tile.load_picture_later(game_.platform.decoder, game_.platform.stage, scope(), shelf_.picture(name));
    if (of_levels()) tile.add_best(LevelRecord::load(game_.folders, name).best);
    on_hold(tile.iconM, [this, number] { offer_deletion(number); });
}

void Lobby::add_tabs() {
    const int own_tab = of_levels() ? 0 : 1;
    const std::vector labels{game_.language.get_text("levels"), game_.language.get_text("objects")};
    const TabRow tabs(frame_.content(), kTabsLeft, labels, [this, own_tab](int tab) {
        if (tab != own_tab) switch_tab();
    });
    tabs.select(own_tab);
}

void Lobby::start_keys() {
    frame_.add_list_hints(hint_row::kPlain);
    frame_.add_tab_keys(tab_keys::kLobby);
    const auto on_key = [this](std::string_view key) {
        // Only the key that points to the other tab switches; the opposite one goes to the pages
        // like the rest.
        if (key == (of_levels() ? keys::tab_right : keys::tab_left)) return switch_tab();
        pages_.on_key(key);
    };
    frame_.start_keys({.key_down = on_key, .paint_focus = [this] { pages_.paint_focus(); }});
}

void Lobby::on_hold(const Node& node, std::function<void()> action) {
    node->on_touch([this, action = std::move(action)](const TouchEvent& touch) {
        if (touch.phase != TouchPhase::moved) hold_.cancel();
        // A touch going down starts the wait and every phase but a move ends it, so a finger may
        // slide while it holds. All objects share hold_, so a second touch starts the wait over.
        if (touch.phase == TouchPhase::began) hold_ = scope().after(kHoldMs, action);
        return false;
    });
}

void Lobby::hand_over(int number) {
    gWS.NomerLevel = number;
    gWS.nLevel = name_of(number);
    gWS.pathLevel = number == kNewTile ? shelf_.template_file() : shelf_.file(gWS.nLevel);
}

void Lobby::open(int number) {
    // The release that ends a hold is a tap too.
    if (game_.dialog.is_open() || (of_levels() && !frame_.accepts_taps())) return;
    if (of_levels()) game_.sounds.menu_yes_play();
    hand_over(number);
    // Only an existing level goes in as userlevels; the new tile and all objects go in as editor.
    gWS.perexod = of_levels() && number != kNewTile ? Perexod::userlevels : Perexod::editor;
    gWS.perexod_obj = shelf_.holds_objects();
    pages_.remember_place();
    change_scene("editor");
}

void Lobby::switch_tab() {
    game_.sounds.menu_tab_play();
    gWS.perexod = Perexod::editor;
    pages_.forget_focus();
    change_scene(Shelf(game_.folders, of_levels() ? LevelForm::object : LevelForm::level).lobby());
}

void Lobby::offer_deletion(int number) {
    hand_over(number);
    game_.dialog.confirm(scope(), shelf_.delete_prompt(), [this, number] {
        shelf_.remove(name_of(number));
        gWS.perexod = Perexod::editor;
        pages_.remember_place();
        // Opens the same lobby again, whose constructor reads the shelf without the removed name.
        change_scene(shelf_.lobby());
    });
    add_code_button(number);
}

void Lobby::add_code_button(int number) {
    const Group& layer = game_.dialog.layer();
    const Shape plate = layer->add_rect(frame_.layout().top_left({60, 35}), {145, 37.5}, kBlack);
    add_text(layer, "code", plate->position - Vec2{0, 2}, 25);
    // The dialog, and this button with it, can outlive the lobby.
    Button(plate, [this, lobby = Lifetime(scope()), number] {
        if (lobby.alive()) open_code_box(number);
    });
}

void Lobby::open_code_box(int number) {
    game_.dialog.del();
    game_.hud.hide();
    code_box_ = std::make_unique<CodeBox>(game_, view(), shelf_.file(name_of(number)), [this] {
        game_.hud.show();
        // Stays last, because it destroys the box that is calling. From here reshaping() follows
        // the Scene again.
        code_box_.reset();
    });
}

}  // namespace kestrane::editor
