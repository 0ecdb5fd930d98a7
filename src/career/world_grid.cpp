/*
 * Builds the strip of world tiles, decides which are locked, and leads to the chosen world's
 * levels. The constructor settles the medal points first, since each tile is drawn locked or open
 * by them, then adds panels, tiles and input. Taps and the confirm key both end in open(), which
 * checks the lock again before it records the choice in gWS. The strip's offset is also kept in
 * gWS, so it outlives the scene and is restored on the next entry.
 */
#include "career/world_grid.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/runtime/platform.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/store/medal_file.h"
#include "shell/ui/toast.h"

namespace kestrane::career {
namespace {

struct Tier {
    std::string_view name;
    Color color;
};

constexpr Tier kTiers[] = {{"BEGINNER", {1, 0.7, 0.103}}, {"AMATEUR", {0.3, 0.8, 0.603}}, {"MASTER", {1, 0, 0.1}}};

/// The medal points that open each world; a row for each tier.
constexpr std::array<int, kWorldCount> kPointsNeeded = {0,   6,   20,  30,  45,  80,  100, 110,  //
                                                        120, 140, 150, 170, 190, 210, 230, 250,  //
                                                        270, 300, 320, 340, 360, 380, 400, 450};

constexpr Vec2 kStripCentre{400, 230};
constexpr double kStripHeight = 330;

// In the strip's content.
constexpr int kColumns = 4;
constexpr double kPageWidth = 700;
constexpr Vec2 kFirstTile{200, 90}, kTileStep{150, 155};
constexpr Box kFirstPanel = Box::around({425, kStripHeight / 2}, {650, 380});
// The third panel ends at 2 * 700 + 750 = 2150, which leaves 50 points after it.
constexpr double kContentWidth = 2200;

/// A focused tile that leaves the band from `kViewLeft` to `kViewRight` is scrolled to one of the two stops.
constexpr double kViewLeft = 150, kViewRight = 650;
constexpr double kLeftStop = 150, kRightStop = 700;
constexpr double kFocusScrollMs = 150;

// The cursor's grid runs on across the pages, so its column is split into a page and a column
// within it. Cell (6, 2) is on page 1 in column 1, which puts the tile at x = 200 + 700 + 150 =
// 1050 and y = 90 + 155 = 245.
Vec2 tile_place(int world_number) {
    const GridCursor cell = GridCursor::on_tile(world_number, kColumns);
    const int page = (cell.x - 1) / kColumns, column = (cell.x - 1) % kColumns;
    return kFirstTile + Vec2{kPageWidth * page + kTileStep.x * column, kTileStep.y * (cell.y - 1)};
}

void add_tier_panel(const Group& parent, const Tier& tier, double x) {
    const Group panel = parent->add_group({x, 0});
    panel->add_rect(kFirstPanel.centre(), kFirstPanel.size(), Color::grey(0.6, 0.3));

    const Group plate = panel->add_group({kFirstPanel.left - 16, kFirstPanel.centre().y});
    plate->rotation = -90;
    plate->add_rect({}, {150, 32}, Color::grey(0.5));
    plate->add_rect({-81, 0}, {12, 32}, tier.color);
    add_text(plate, tier.name, {}, 28);
}

}  // namespace

WorldGrid::WorldGrid(Game& game)
    : Scene(game),
      frame_(*this, game.language.get_text("CAREER MODE")),
      strip_(game.platform.clock, frame_.content(), kStripCentre, {game.platform.stage.view().width(), kStripHeight}),
      medal_points_(game.hud.medal_points()) {
    // The points were first read in the initializer list; they are read again after this call and
    // the larger count stays. This must come before add_tile(), which asks is_locked().
    game.hud.get_med();
    medal_points_ = std::max(medal_points_, game.hud.medal_points());

    for (int page = 0; const Tier& tier : kTiers) add_tier_panel(strip_.content(), tier, kPageWidth * page++);
    for (const CareerWorld& world : career_worlds()) add_tile(world);
    strip_.set_content_width(kContentWidth);
    strip_.scroll_to(gWS.selectWorldSlideX);

    frame_.add_back([this] { leave_for("menu"); });
    // Shortcuts leave without leave_for(), so the offset has to be stored here as well.
    frame_.add_shortcuts(Perexod::career, [this](std::string_view scene) {
        if (scene == ShortcutBar::kGarageScene) gWS.perexod = Perexod::selectworld;
        gWS.selectWorldSlideX = strip_.content_x();
    });
    frame_.add_list_hints();
    frame_.start_keys({.key_down = [this](auto key) { on_key(key); }, .paint_focus = [this] { paint_focus(); }});
}

void WorldGrid::add_tile(const CareerWorld& world) {
    // Tiles are added in world order, as paint_focus() finds world n at index n - 1.
    Tile& tile = tiles_.emplace_back();
    const Group& group = tile.group = strip_.content()->add_group(tile_place(world.number));
    add_text(group, world.name, {0, -68}, 16, kBlack);
    tile.iconM = group->add_rect({}, {116, 116}, kTileGrey);
    // The handler holds the world by reference, so the career table must outlive the tile.
    tile.make_pressable([this, &world] { open(world); });
    const Image picture = group->add_image(fmt::format("cup/{}.png", world.name), {0, -11}, Vec2{110, 88});

    if (is_locked(world)) {
        picture->alpha = 0.1;
        group->add_image("zamok.png", picture->position, Vec2{40, 48});
        add_medal_stack(group, {-20, 45}, 20);
        add_text(group, std::to_string(kPointsNeeded[world.number - 1]), {0, 46}, 16, kWhite, Align::left);
    } else {
        const int points = MedalFile::load(game_.folders, world.number).points();
        // The points of a world with gold on all its levels, as the upper figure of the label.
        const int most_points = MedalFile{.medal1 = world.level_count()}.points();
        add_medal_stack(group, {-40, 45}, 16);
        add_text(group, fmt::format("{}/{}", points, most_points), {53, 46}, 16, kWhite, Align::right);
    }
}

WorldGrid::~WorldGrid() {
    // The other ways out store the offset themselves; only a scene that is being rebuilt needs it
    // done here.
    if (game_.platform.scenes.carried()) gWS.selectWorldSlideX = strip_.content_x();
}

bool WorldGrid::is_locked(const CareerWorld& world) const {
    // The threshold itself opens the world: the third needs 20 points, so 19 leave it locked and
    // 20 do not.
    return medal_points_ < kPointsNeeded[world.number - 1];
}

void WorldGrid::open(const CareerWorld& world) {
    if (!frame_.accepts_taps()) return;
    if (is_locked(world)) {
        game_.sounds.menu_no_play();
        return game_.toast.say("medals championship");
    }
    game_.sounds.menu_yes_play();
    gWS.NameWorld = gWS.nLevel = world.name;
    gWS.NomerWorld = world.number;
    gWS.perexod = Perexod::playlevels;
    leave_for("selectlevelGame");
}

void WorldGrid::leave_for(std::string_view scene) {
    gWS.selectWorldSlideX = strip_.content_x();
    change_scene(scene);
}

void WorldGrid::on_key(std::string_view key) {
    GridCursor& cursor = game_.Kn.select_menu_career;
    if (key == keys::yes) return open(*career_world(cursor.tile(kColumns)));
    if (!keys::is_arrow(key)) return;
    // The predicate keeps the cursor on existing worlds, which the dereference in the line for the
    // confirm key and the at() in paint_focus() rely on.
    cursor.move(key, kColumns, [](int number) { return number <= kWorldCount; });
    paint_focus();
}

void WorldGrid::paint_focus() {
    focused_.highlight(false);
    // The cursor belongs to the game, not to this scene, so the focus comes back to the world it
    // was last on.
    focused_ = tiles_.at(game_.Kn.select_menu_career.tile(kColumns) - 1);
    focused_.highlight(true);

    const double x = focused_.group->position.x;
    const double in_view = x + strip_.content_x();
    // Scrolls only when the tile is outside the band. With the strip at 0, a tile at x = 1050 is
    // past 650, so the strip is sent to 700 - 1050 = -350, which shows the tile at 700.
    if (in_view > kViewRight) strip_.scroll_to(kRightStop - x, kFocusScrollMs);
    if (in_view < kViewLeft) strip_.scroll_to(kLeftStop - x, kFocusScrollMs);
}

}  // namespace kestrane::career
