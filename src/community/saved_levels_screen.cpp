/*
 * Builds one numbered tile for each saved level, and starts a ride on the level whose tile is
 * opened. Tile numbers count from 1 and tie together the pages, `levels_` and the names in
 * `gWS.NameLev`, so the list must keep its order once the tiles stand. Both ways out to the ride
 * and to the customizing scene pass through `leave_for`, which records where the player came from.
 */
#include "community/saved_levels_screen.h"

#include "community/levels/published_level.h"
#include "community/page_label.h"
#include "platform/runtime/platform.h"
#include "shell/furniture/backdrop.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/store/level_record.h"
#include "shell/ui/layout.h"

namespace kestrane::community {

SavedLevelsScreen::SavedLevelsScreen(Game& game)
    : Scene(game),
      pages_(*this, view(),
             {.top_y = gWS.aspectRatio ? 162.0 : 150.0,
              .on_open = [this](int number) { open(number); },
              .on_turn = [this](int page) { show_page(page_label_, page, pages_.page_count()); }}) {
    add_backdrop(*this);
    game.hud.hide();
    game.sounds.fade_in_menu_music();
    add_text(view(), game.language.get_text("Select Level"), {400, 40 + Layout(game).origin.y}, 38, kBlack);
    add_buttons();

    // The names are mended first, so that the list holds the names the files now have. Tiles,
    // records and paths are all derived from them.
    mend_saved_level_names(game.folders);
    levels_ = list_saved_levels(game.folders);
    gWS.NameWorld = "edit";
    gWS.kolvoLevel = static_cast<int>(levels_.size());
    pages_.set_tile_count(gWS.kolvoLevel);
    pages_.page_bar().group()->visible = false;
    for (int number = 1; const SavedLevel& level : levels_) add_tile(number++, level);

    page_label_ = add_text(view(), "", {400, gWS.aspectRatio ? 410.0 : 383.0}, 26, kBlack);
    // The first text is set here by hand, since the label is made only after the pages. From then
    // on the `on_turn` handler updates it.
    show_page(page_label_, pages_.page(), pages_.page_count());
    if (levels_.empty()) add_text(view(), game.language.get_text("no levels"), {400, 220}, 36, kBlack);
}

void SavedLevelsScreen::add_tile(int number, const SavedLevel& level) {
    const LevelTile& tile = pages_.add_tile(number, level.name);
    tile.load_picture_later(game_.platform.decoder, game_.platform.stage, scope(), level.picture(game_.folders));
    add_text(tile.group, game_.language.get_text("by ") + level.author, {-70, 56}, 16, kWhite, Align::left)->fit_width =
        140;
    // An empty vehicle compares as less than 0, so the test also keeps the dereference away from a
    // file name that gave no vehicle.
    if (level.vehicle >= 0 && level.vehicle <= kLastKnownVehicle) tile.add_vehicle_badge(*level.vehicle);

    gWS.NameLev[number] = level.file_name;
    // The record goes by the whole file name, not by the level's name alone. One that exists is
    // left untouched, so the player's results survive a visit to this list.
    if (!LevelRecord::exists(game_.folders, level.file_name)) LevelRecord::reset(game_.folders, level.file_name);
}

void SavedLevelsScreen::add_buttons() {
    const Layout layout(game_);
    const Vec2 lower{0, layout.tablet ? 3.0 : 13.0};
    const auto add_button = [&](std::string_view picture, Vec2 at, Button::Action action) {
        Button(view()->add_image(game_.language.get_btn(picture), at + lower, layout.button_size()), std::move(action));
    };
    add_button("back_r.png", layout.left_button(), [this] { change_scene("selectlevelWorld"); });
    add_button("customize.png", layout.right_button(), [this] { leave_for("customize"); });
}

// `number` must be a tile's number, from 1 to the size of `levels_`: tile 1 is element 0. The game
// state has to be filled before the scene changes.
void SavedLevelsScreen::open(int number) {
    const SavedLevel& level = levels_[number - 1];
    gWS.NomerLevel = number;
    gWS.nLevel = level.file_name;
    gWS.pathLevel = level.file(game_.folders);
    leave_for("game");
}

void SavedLevelsScreen::leave_for(std::string_view scene) {
    gWS.perexod = Perexod::favorites;
    pages_.remember_place();
    change_scene(scene);
}

}  // namespace kestrane::community
