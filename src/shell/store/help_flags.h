// The file `config_h.json`: which one-time introductions the player has been through.
#pragma once

#include <cstddef>

#include "platform/files/folders.h"

namespace kestrane {

/// `unknown` is a flag that the file lacks; each screen has its own test for it.
enum class Help { unknown, pending, seen };

inline constexpr std::size_t kHelpFlagCount = 21;

struct HelpFlags {
    Help h_main{};                                     ///< The first start and the main menu.
    Help h_game{};                                     ///< The ride's controls.
    Help h_career{}, h_sel_levels{};                   ///< The world grid and the level grid.
    Help h_customize{}, h_customize_1{};               ///< The garage.
    Help h_editor{}, h_editor_2{}, h_editor_9{};       ///< The editor.
    Help h_online{};                                   ///< The online hub.
    Help h_online_1{}, h_online_2{}, h_online_3{};     ///< Challenges, the browser, the race.
    Help h_score{};                                    ///< Trick levels.
    Help h_b1{}, h_b2{}, h_b3{}, h_b4{};               ///< Gravity zones, stars, boosts, checkpoints.
    Help h_control_4{}, h_control_5{}, h_control_6{};  ///< The ride's later steps.

    /// Without a readable file every flag is pending. Only the first `count` flags take part; the rest stay unknown.
    static HelpFlags load(const Folders& folders, std::size_t count = kHelpFlagCount);
    /// Whether the file can be read as flags; without it, `load` gives every flag pending.
    static bool is_stored(const Folders& folders);
    /// `load`, and without a readable file the file is written so.
    static HelpFlags load_or_create(const Folders& folders, std::size_t count = kHelpFlagCount);
    static HelpFlags all_seen();
    bool save(const Folders& folders) const;
};

/// Names one flag: `&HelpFlags::h_main`.
using HelpFlag = Help HelpFlags::*;

}  // namespace kestrane
