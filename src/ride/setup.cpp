/*
 * Gathers what a ride needs before it can be built: the parsed level, its title, the player's
 * settings and look, and a checkpoint to resume from. `Setup::read` also writes to `gWS`: it uses
 * up the checkpoint's start mark, or empties the record, and it publishes the colour inversion.
 */
#include "ride/setup.h"

#include "level_file/level_file.h"
#include "platform/core/console.h"
#include "platform/files/files.h"
#include "ride/simulation/simulation.h"
#include "shell/game.h"
#include "shell/store/documents.h"
#include "shell/store/vehicle_look.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

// Downloaded levels come as text in `lev_dat`; a challenge reads its file whatever `perexod` says.
std::string level_text(const GameState& gWS) {
    const bool downloaded = gWS.perexod == Perexod::online || gWS.perexod == Perexod::my;
    if (downloaded && !gWS.Challenge) return gWS.lev_dat;
    const std::optional<std::string> text = read_file(gWS.pathLevel);
    if (!text) console::print("Cannot read the level " + gWS.pathLevel.string());
    return text.value_or("");
}

Level read_level(const GameState& gWS) {
    Level level =
        parse_level(level_text(gWS), gWS.perexod == Perexod::playlevels ? LevelForm::career : LevelForm::level);
    // The new level's file is never ridden as a trick level.
    if (gWS.nLevel == kNewLevelFile && level.mode == LevelMode::trick) level.mode = LevelMode::race;
    return level;
}

FigureLook read_look(const Folders& folders, Vehicle vehicle) {
    const RiderLook rider = RiderLook::load(folders);
    const VehicleLook mount = VehicleLook::load(folders, number_of(vehicle));
    return {vehicle, rider.parts_in_effect(), rider.ride_colors(), mount.frame_in_effect(), mount.wheel_in_effect()};
}

/// A run from the start begins with an empty record.
std::optional<Resume> take_resume(SavedCheckpoint& saved) {
    // Clearing the mark makes the resume count for one entry only. The rest of the record stays,
    // so the same checkpoint can serve again if the player fails before the next.
    if (!std::exchange(saved.start, false)) {
        saved = {};
        return {};
    }
    Resume resume{
        .position = saved.position, .time = saved.times, .score = static_cast<int>(saved.ball_all), .stars = saved.idZ};
    for (const auto& [number, position] : saved.id) resume.checkpoints.insert(number);
    return resume;
}

}  // namespace

Setup Setup::read(Game& game) {
    GameState& gWS = game.gWS;
    Setup setup{.level = read_level(gWS),
                .title = display_name(gWS.perexod == Perexod::editor ? gWS.nLevel : gWS.level_title()),
                .settings = SettingFile::load(game.folders),
                .resume = take_resume(gWS.save_checkpoint)};
    // Filled in last because the vehicle is known only from the parsed level.
    setup.look = read_look(game.folders, vehicle_of(setup.level));
    gWS.inversionColor = setup.settings.inversion;
    return setup;
}

}  // namespace kestrane::ride
