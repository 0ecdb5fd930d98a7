/*
 * Shows one career world as pages of level tiles and starts the ride of the level chosen. The
 * world is settled first, from `gWS`, and the stored progress, the tiles and the medal counts all
 * follow from it. A choice goes through `open`, which hands the level over before the scene
 * changes.
 */
#include "career/level_grid.h"

#include <fmt/format.h>

#include "career/progress/medal.h"
#include "platform/runtime/platform.h"
#include "shell/career_hand_over.h"
#include "shell/hud.h"
#include "shell/store/level_record.h"
#include "shell/ui/toast.h"

namespace kestrane::career {
namespace {

struct MedalSlot {
    Medal medal;
    std::string_view picture;
    Vec2 at;
};

constexpr MedalSlot kMedalSlots[] = {
    {Medal::gold, "1st.png", {-63, 56}}, {Medal::silver, "2st.png", {-43, 56}}, {Medal::bronze, "3st.png", {-23, 56}}};
constexpr std::string_view kEmptySlot = "0st.png";
constexpr Color kLockedTitle = Color::grey(0.501);

// The name is tried first, then the number, and the first world serves when neither is known, so
// there is always a world to show.
const CareerWorld& chosen_world(const GameState& gWS) {
    const CareerWorld* world = career_world_named(gWS.NameWorld);
    if (!world) world = career_world(gWS.NomerWorld);
    return world ? *world : career_worlds().front();
}

/// A medal includes the lesser ones.
void add_medals(const LevelTile& tile, Medal won) {
    for (const MedalSlot& slot : kMedalSlots) {
        // Relies on `Medal` being ordered from bronze up to gold: a silver win leaves the gold
        // slot empty and fills the other two.
        tile.group->add_image(won >= slot.medal ? slot.picture : kEmptySlot, slot.at, Vec2{18, 18});
    }
}

void add_career_number(const LevelTile& tile, int number) {
    const Vec2 title = tile.title->position;
    const Text text = add_text(tile.group, fmt::format("#{}", number), {-title.x, title.y}, 18, kPink, Align::right);
    // The number mirrors the title at the tile's other edge, so the title gives up the number's
    // width and a gap of 6.
    tile.title->fit_width -= text->width() + 6;
}

void show_as_locked(const LevelTile& tile) {
    tile.title->color = kLockedTitle;
    tile.picture->alpha = 0.1;
    tile.group->add_image("zamok.png", {}, Vec2{40, 48});
}

}  // namespace

// Members are initialised in the order they are declared, so `world_` must be declared before
// `OpenLev_` and `frame_`, and `frame_` before `pages_`.
LevelGrid::LevelGrid(Game& game)
    : Scene(game),
      world_(chosen_world(gWS)),
      OpenLev_(MedalFile::load(game.folders, world_.number).OpenLev),
      frame_(*this, world_.name),
      pages_(*this, frame_.content(), {.on_open = [this](int number) { open(number); }}) {
    pages_.set_tile_count(world_.level_count());
    for (int number = 1; number <= world_.level_count(); ++number) add_tile(number);
    // A name from elsewhere, such as an older cup's, must not rewrite the counts of the world shown in its place.
    if (gWS.NameWorld.empty() || career_world_named(gWS.NameWorld)) {
        recount_medals(game.folders, world_).save(game.folders, world_.number);
    }
    game.hud.get_med();

    frame_.add_back([this] {
        pages_.forget_focus();
        change_scene("selectlevelWorld");
    });
    frame_.add_shortcuts(Perexod::playlevels, [this](std::string_view) { pages_.remember_place(); });
    frame_.add_list_hints();
    frame_.start_keys(pages_.key_rules());
}

void LevelGrid::add_tile(int number) {
    const CareerLevel& level = world_.levels[number - 1];
    // Comes before the load below, so that a level never ridden has a record to read.
    CareerBest::create_if_missing(game_.folders, level.title);
    const double best = CareerBest::load(game_.folders, level.title).best;

    const LevelTile& tile = pages_.add_tile(number, level.title);
    // Shipped, so read as the other shipped pictures are: its pixels only when it is drawn.
    if (const Picture shipped = game_.platform.stage.pictures().find(fmt::format("Game/{}.jpg", level.title))) {
        tile.picture->picture = shipped;
    }
    // In a world whose first career number is 11, tile 3 shows #13.
    add_career_number(tile, world_.first_career_number + number - 1);
    if (is_locked(number)) show_as_locked(tile);
    tile.add_vehicle_badge(level.vehicle_icon);
    // A best of 0 means no result yet, so the tile gets neither a time nor medal slots, not even
    // empty ones.
    if (best == 0) return;

    tile.add_best(best);
    add_medals(tile, medal_of_level(game_.folders, level.title));
}

void LevelGrid::open(int number) {
    // Locked tiles can still be chosen; this check is what keeps them from starting a ride.
    if (is_locked(number)) return game_.toast.say("medals_level");
    hand_over_career_level(game_, world_, number);
    pages_.remember_place();
    change_scene("game");
}

}  // namespace kestrane::career
