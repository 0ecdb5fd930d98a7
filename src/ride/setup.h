// What a ride reads when it is entered: the level that was handed over, and the player's files.
#pragma once

#include <optional>
#include <string>

#include "level_file/level.h"
#include "platform/display/filter.h"
#include "ride/figure/figure.h"
#include "ride/simulation/resume.h"
#include "shell/store/setting_file.h"

namespace kestrane {
class Game;
}

namespace kestrane::ride {

struct Setup {
    /// A level file that cannot be read gives an empty track. Takes the pending checkpoint restart out of `gWS`.
    static Setup read(Game& game);

    /// Of every head-up text: black, or white when the colours are inverted.
    Color LineColor() const { return settings.inversion ? kWhite : kBlack; }
    /// What every picture of the ride is drawn through.
    Filter picture_filter() const { return settings.inversion ? Filter::invert() : Filter{}; }

    Level level;
    std::string title;
    SettingFile settings;
    FigureLook look;
    /// When the run goes on from a checkpoint.
    std::optional<Resume> resume;
};

}  // namespace kestrane::ride
