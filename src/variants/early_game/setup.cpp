/*
 * Gathers a run's settings, level, vehicle and record before it starts, and stores the outcome
 * afterwards. The constructor reads the files, settles on a vehicle and writes that back to the
 * game state. It also picks the name under which the record is both loaded and saved.
 */
#include "variants/early_game/setup.h"

#include <fmt/format.h>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "shell/store/names.h"
#include "shell/store/vehicle_look.h"

namespace kestrane::variants::early {
namespace {

constexpr std::string_view kOlderBestsFolder = "Game";

/// The vehicles of the challenge's "Level 1" to "Level 15".
constexpr int kChallengeVehicles[] = {4, 2, 3, 3, 4, 2, 3, 2, 3, 3, 4, 3, 2, 3, 3};

// In the challenge the title decides: "Level 3" takes the third entry, 3, which is the ATV, and a
// title that matches none keeps the current `veh`. Elsewhere the level's own vehicle goes before
// the player's saved one.
int choose_vehicle(const Game& game, const OlderLevel& level) {
    if (game.gWS.perexod != Perexod::challenge) {
        return level.vehicle != 0 ? level.vehicle
                                  : VehicleLook::load_current(game.folders).value_or(VehicleLook()).vehicle;
    }
    for (int number = 1; const int vehicle : kChallengeVehicles) {
        if (game.gWS.level_title() == fmt::format("Level {}", number++)) return vehicle;
    }
    return game.gWS.veh;
}

}  // namespace

// The initialisers depend on the order of the members in the class: `is_built_in()` reads `mode`,
// and `gamepad` reads `pads` and `settings`.
Setup::Setup(Game& game)
    : mode(game.gWS.perexod),
      title(game.gWS.level_title()),
      settings(SettingFile::load(game.folders)),
      pads(TouchLayout::load(game.folders, TouchLayout::initial(game.gWS.ipad, game.platform.stage.origin()))),
      gamepad(pads.gamepad == 1 || settings.control == kGamepadScheme),
      look(OlderLook::load(game.folders)),
      level(parse_older_level(read_file(game.gWS.pathLevel).value_or(""), is_built_in())),
      record_name_(is_built_in() || mode == Perexod::userlevels ? title : game.gWS.nLevel) {
    const int vehicle = choose_vehicle(game, level);
    // `Vehicle` indexes its table by the model, so a number outside 1 to 5 becomes the bicycle.
    model = vehicle >= 1 && vehicle <= static_cast<int>(Model::unicycle) ? static_cast<Model>(vehicle) : Model::bicycle;
    game.gWS.veh = static_cast<int>(model);
    game.gWS.inversionColor = settings.inversion;

    if (is_published() && !is_safe_server_name(record_name_)) record_name_.clear();
    record = is_built_in() ? LevelRecord{CareerBest::load(game.folders, record_name_, kOlderBestsFolder).best}
                           : LevelRecord::load(game.folders, record_name_);
}

std::string Setup::picture(std::string_view stem, std::string_view suffix) const {
    return fmt::format("{}{}.png", stem, settings.inversion ? suffix : "");
}

// Writes even when the time is no better, since `liked` may have changed; for a built-in level
// only the best is stored. `record` itself stays as it was loaded.
void Setup::save_record(Game& game, double time, bool liked) const {
    if (!has_record()) return;
    const bool is_new = time > 0 && beats_best(time, record.best, false);
    const double best = is_new ? time : record.best;
    const BestFormat format = is_new ? BestFormat::clock : BestFormat::plain;
    if (is_built_in()) {
        CareerBest{best}.save(game.folders, record_name_, format, kOlderBestsFolder);
    } else {
        LevelRecord{best, liked}.save(game.folders, record_name_, format);
    }
}

}  // namespace kestrane::variants::early
