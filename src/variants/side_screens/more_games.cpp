/*
 * Lays out tiles that each stack four shots over a grey backing, and fades through them on one
 * shared timer. The layout given at construction sets places, sizes and pictures, while a tile's
 * index also picks its product and its marks. tick() moves each tile along its own schedule, and a
 * touch on the backing opens the product's store page.
 */
#include "variants/side_screens/more_games.h"

#include <fmt/format.h>

#include "platform/runtime/platform.h"
#include "shell/furniture/backdrop.h"
#include "shell/hud.h"
#include "shell/ui/button.h"
#include "shell/ui/layout.h"
#include "shell/ui/look.h"

namespace kestrane::variants {
namespace {

// Tile i takes row i of this table and of `kMarks`, and its pictures are numbered from i + 1. A
// layout must not have more centres than these tables have rows; the two-tile one uses the first
// two.
constexpr MoreGame kGames[] = {
    {"Dune Scramble", "dune.scramble"},
    {"Hoop Hop", "hoop.hop"},
    {"Orbit Walker", "orbit.walker"},
    {"Sled Sprint", "sled.sprint"},
};

// In each row the first three marks fade out shots 1 to 3, the fourth fades shot 1 in again and
// the fifth restarts the count. The fifth comes 20 ticks, or 1600 ms, after the fourth, which
// leaves time for the fade of 1000 ms to end.
constexpr TileMarks kMarks[] = {
    {30, 70, 120, 170, 190}, {50, 100, 150, 200, 220}, {40, 90, 140, 190, 210}, {60, 110, 160, 210, 230}};
// A new tile starts part of the way in: the first one changes after 5 ticks, or 400 ms, but in
// later rounds after 30 ticks, or 2400 ms.
constexpr int kFirstTick = 25;
constexpr double kTickMs = 80, kFadeMs = 1000;

constexpr Vec2 kFourCentres[] = {{226, 110}, {576, 110}, {226, 300}, {576, 300}};
constexpr Vec2 kTwoCentres[] = {{230, 240}, {570, 240}};
constexpr Color kTileGreyBacking = Color::grey(0.47);
constexpr double kTitleY = 90, kTitleSize = 30;

constexpr Vec2 kBackPlace{20, 440};
constexpr Vec2 kPhoneBack{324, 56.16}, kTabletBack{226.8, 39.312};

}  // namespace

const MoreGamesLayout kMoreGames{.picture_folder = "more/",
                                 .centres = kFourCentres,
                                 .tile_size = {340, 170},
                                 .shot_share = 0.65,
                                 .tablet_scale = 0.8,
                                 .tablet_shift = {80, 60},
                                 .hides_hud = true};

const MoreGamesLayout kMoreGamesTwoTiles{.picture_folder = "more/apple/",
                                         .centres = kTwoCentres,
                                         .tile_size = {326, 246},
                                         .shot_size = Vec2{320, 240},
                                         .shows_titles = true,
                                         .tablet_scale = 0.9,
                                         .tablet_shift = {40, 25}};

// The layout must not be null and must outlive the screen, which keeps a reference to it.
MoreGamesScreen::MoreGamesScreen(Game& game, const MoreGamesLayout* layout) : Scene(game), layout_(*layout) {
    add_cover(view(), kWhite);
    add_glitch_bars(*this, view());
    if (layout_.hides_hud) game.hud.hide();

    const Group tiles = view()->add_group();
    // The scale applies before the shift: the four-tile form's first centre (226, 110) lands at
    // (260.8, 148).
    if (gWS.ipad) {
        tiles->set_scale(layout_.tablet_scale);
        tiles->position = layout_.tablet_shift;
    }
    tiles_.reserve(layout_.centres.size());
    for (std::size_t index = 0; index < layout_.centres.size(); ++index) add_tile(index, tiles);
    add_back();
    scope().every(kTickMs, [this] {
        for (Tile& tile : tiles_) tick(tile);
    });
}

void MoreGamesScreen::add_tile(std::size_t index, const Group& tiles) {
    const Vec2 centre = layout_.centres[index];
    // A reference into a table that lasts as long as the program, so the button's closure may keep
    // it.
    const MoreGame& product = kGames[index];
    const Shape backing = tiles->add_rect(centre, layout_.tile_size, kTileGreyBacking);
    Button(
        backing, [this, &product] { open_store(product); }, [](bool) {});

    Tile tile{.marks = &kMarks[index], .ticks = kFirstTick};
    // The first shot lies on top.
    for (int shot = 4; shot >= 1; --shot) {
        const std::string picture = fmt::format("{}game{}_{}.png", layout_.picture_folder, index + 1, shot);
        const Image image = tiles->add_image(picture, centre, layout_.shot_size);
        if (!layout_.shot_size) image->set_scale(layout_.shot_share);
        tile.shots[shot - 1] = image;
    }
    if (layout_.shows_titles) {
        add_text(tiles, product.title, {centre.x, kTitleY + gWS.sdvText}, kTitleSize, kBlack);
    }
    tiles_.push_back(tile);
}

void MoreGamesScreen::add_back() {
    const Layout layout(game_);
    const Vec2 size = layout.tablet ? kTabletBack : kPhoneBack;
    // The picture is placed by its centre, so half its width is added to keep its left edge at
    // `kBackPlace`: 162 for the phone's 324.
    const Vec2 at = layout.bottom_left(kBackPlace) + Vec2{size.x / 2, 0};
    const Image back = view()->add_image("button/back_r.png", at, size);
    Button(back, [this] { change_scene("menu"); });
}

void MoreGamesScreen::tick(Tile& tile) {
    const TileMarks& marks = *tile.marks;
    ++tile.ticks;
    // Fading a shot uncovers the one beneath. The fourth never fades, so there is still a picture
    // once the other three are gone.
    for (std::size_t shot = 0; shot < 3; ++shot) {
        if (tile.ticks == marks[shot]) scope().tween(tile.shots[shot], {.time = kFadeMs, .alpha = 0});
    }
    if (tile.ticks == marks[3]) scope().tween(tile.shots[0], {.time = kFadeMs, .alpha = 1});
    if (tile.ticks != marks[4]) return;
    // Shot 1 is opaque again by now and covers these two, so they can return at once without being
    // seen.
    tile.shots[1]->alpha = tile.shots[2]->alpha = 1;
    tile.ticks = 0;
}

void MoreGamesScreen::open_store(const MoreGame& product) const {
    const std::string store = game_.platform.settings.link("store");
    // Without a store link in the settings a touch does nothing.
    if (!store.empty()) game_.platform.system.open_link(store + "?id=" + std::string(product.package));
}

}  // namespace kestrane::variants
