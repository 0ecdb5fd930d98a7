// All that a run of the early game takes from the game state and the player's files before it starts.
#pragma once

#include <string>

#include "shell/game.h"
#include "shell/store/level_record.h"
#include "shell/store/setting_file.h"
#include "shell/store/touch_layout.h"
#include "variants/early_game/older_level.h"
#include "variants/older_look/older_look.h"

namespace kestrane::variants::early {

enum class Model { bicycle = 1, motorcycle, atv, sled, unicycle };

struct Setup {
    /// Also writes `veh` and `inversionColor` of the game state.
    explicit Setup(Game& game);

    Perexod mode;
    std::string title;
    SettingFile settings;
    TouchLayout pads;
    bool gamepad;
    OlderLook look;
    OlderLevel level;
    Model model;
    /// As it stood before this run.
    LevelRecord record;

    bool is_built_in() const { return mode == Perexod::playlevels || mode == Perexod::challenge; }
    bool is_published() const { return mode == Perexod::online || mode == Perexod::my; }
    bool has_top_ten() const { return is_built_in() || is_published(); }

    Color LineColor() const { return settings.inversion ? kWhite : kBlack; }
    /// The file of a picture that has a twin for inverted colours, marked by `suffix`.
    std::string picture(std::string_view stem, std::string_view suffix = "IN") const;

    /// False for a published level whose key could not name a file: it has no best and cannot be liked.
    bool has_record() const { return !record_name_.empty(); }
    /// Stores the better of the record's best and this time; a time of 0 is none.
    void save_record(Game& game, double time, bool liked) const;

private:
    std::string record_name_;
};

}  // namespace kestrane::variants::early
